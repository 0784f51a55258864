"""Decoding through SDL2_mixer, so that the checks hear just what the game plays."""

import ctypes
import ctypes.util
import os

import audio
from programs import ToolError

AUDIO_S16LSB = 0x8010


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


class Mixer:
    def __init__(self):
        library = ctypes.util.find_library("SDL2_mixer")
        if not library:
            raise ToolError("missing packages; run: sudo apt-get install libsdl2-mixer-dev")
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self._sdl = ctypes.CDLL(library)
        self._sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self._sdl.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._sdl.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
        if self._sdl.Mix_OpenAudio(audio.RATE, AUDIO_S16LSB, 1, 1024) != 0:
            raise ToolError("SDL2_mixer would not start")

    def decode(self, path):
        chunk = self._sdl.Mix_LoadWAV_RW(self._sdl.SDL_RWFromFile(bytes(path), b"rb"), 1)
        if not chunk:
            raise ToolError(f"{path} is missing or does not decode")
        data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
        self._sdl.Mix_FreeChunk(chunk)
        return audio.from_pcm(data)
