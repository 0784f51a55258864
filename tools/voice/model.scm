;; Festival's share of the work: from text to the labels that hts_engine renders.

(voice_cmu_us_slt_arctic_hts)

;; Pause at punctuation and nowhere else, so that the script decides the phrasing.
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree
      '((lisp_token_end_punc in ("?" "." "!" ":" ","))
        ((B))
        ((n.name is 0) ((B)) ((NB)))))

;; "ay" is the letter A, which would otherwise be read as the article.
(lex.add.entry '("ay" nn (((ey) 1))))
;; The stock entries stress the last syllable of these as well.
(lex.add.entry '("yoyo" nn (((y ow) 1) ((y ow) 0))))
(lex.add.entry '("tomato" nn (((t ax) 0) ((m ey) 1) ((t ow) 0))))
(lex.add.entry '("elbow" nn (((eh l) 1) ((b ow) 0))))
;; Americans tap this t; given its full puff of air, the word is heard as "lecture".
(lex.add.entry '("letter" nn (((l eh) 1) ((d er) 0))))
(lex.add.entry '("letters" nns (((l eh) 1) ((d er z) 0))))
;; The pitch peaks on a word's first stress, which here is not the main one.
(lex.add.entry '("congratulations" nn
                 (((k ax n) 0) ((g r ae) 0) ((ch ax) 0) ((l ey) 1) ((sh ax n z) 0))))

(define (write_labels text file)
  "Writes a label for each phone, and prints its name, its word's number and its stress."
  (let ((utt (eval (list 'Utterance 'Text text)))
        (number 0)
        (token nil))
    (utt.synth utt)
    (hts_dump_feats utt hts_feats_list file)
    (set! token (utt.relation.first utt 'Token))
    (while token
      (set! number (+ number 1))
      (item.set_feat token "number" number)
      (set! token (item.next token)))
    (mapcar
     (lambda (phone)
       (format t "%s %s %s\n"
               (item.name phone)
               (item.feat phone "R:SylStructure.parent.parent.R:Token.parent.number")
               (item.feat phone "R:SylStructure.parent.stress")))
     (utt.relation.items utt 'Segment))))

;; Only the labels are wanted, not Festival's own rendering of them.
(Parameter.set 'Synth_Method (lambda (utt) utt))
