/*
 * Builds two editions of the more-apps screen from one class, with an Edition holding what sets
 * them apart. The constructor reads the cache, makes an item for each usable record and catalogue
 * row, and files pointers to them in four lists, one for each tab. A catalogue item stands in two
 * lists but has one node, so show moves the nodes into the scroll view of the list it is given.
 * Taps run callbacks from appOpener or openUrl, behind the parental gate if the edition has one.
 */
#include "module/mMoreApps/MoreAppsScreen.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "config.h"
#include "module/mMoreApps/Cache.h"
#include "module/mMoreApps/TabStrip.h"
#include "module/mParentalGates/mParentalGates.h"
#include "module/settings.h"
#include "platform/Platform.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "platform/online/Online.h"
#include "platform/widget/Button.h"
#include "platform/widget/ScrollView.h"

namespace mirrowen::mMoreApps {
namespace {

using Rows = std::span<const settings::CatalogueRow>;

/// All that the two screens differ in.
struct Edition {
    // A view into the settings table, not a copy, so the table must outlive the screens.
    Rows education;
    double textSize;
    double scrollPosition = 0;
    bool hasGate;
    bool onIos;
    bool onAndroid;
};

Edition newerEdition(const SystemInfo& system) {
    return {.education = settings::educationList,
            .textSize = 22,
            .hasGate = true,
            .onIos = system.platform == "ios",
            .onAndroid = system.platform == "android"};
}

Edition olderEdition(const SystemInfo& system) {
    // Leaves out the first three rows, and needs a table of at least three.
    return {.education = Rows(settings::educationList).subspan(3),
            .textSize = 20,
            .scrollPosition = -340,
            .hasGate = false,
            .onIos = system.olderPlatformName() == "iPhone OS",
            .onAndroid = system.olderPlatformName() == "Android"};
}

constexpr Size pictureSize{205, 100};
constexpr Size frameSize{219, 114};
constexpr int slotsPerColumn = 3;
constexpr double columnWidth = 232;
constexpr double barY = 445;

std::string picture(const std::string& name) {
    return "module/mMoreApps/" + name + ".png";
}

void stretch(Node& node, Size size) {
    // Width and height are scaled apart, so proportions may change: a 410 by 100 picture brought
    // to 205 by 100 gets the scales 0.5 and 1. The node must not have a zero side.
    node.setScale(size.width / node.width(), size.height / node.height());
}

Point centreOfSlot(int slot) {
    // Slots fill a column downwards before starting the next. Slot 4 is column 1, row 1, and so
    // lies at 110 + 232 = 342 across and 70 + 130 = 200 down.
    const int column = slot / slotsPerColumn;
    return {110 + columnWidth * column, 70 + 130.0 * (slot % slotsPerColumn)};
}

class MoreAppsScreen final : public Scene {
public:
    MoreAppsScreen(Platform& platform, const Edition& edition) : Scene(platform), edition_(edition) {
        const Cache cache = readCache(platform);
        view.addImage(picture("bg"), config::centred);
        // Promoted and cached records stand under the first tab alone. The catalogue rows that
        // follow are also listed under a tab of their own.
        for (const Record& record : cache.ads) addPromoted(record);
        for (const Record& record : cache.apps) addCached(record, all().shuffled, appOpener(record));
        for (const auto& row : edition.education) addEducation(row);
        for (const auto& row : settings::storyList) addAtOwnSize(row, story());
        for (const auto& row : settings::otherList) addAtOwnSize(row, other());
        // Comes after the items, because each scroll view is sized by their number, and before
        // show, which needs the views.
        addLists();
        show(all());
        addBottomBar();
        platform.console.log("---===== MoreApps create Scene =====---");
    }

private:
    /// One tab's items. They stand in one list at a time, and move to whichever is shown.
    struct List {
        std::string name;
        std::vector<Node*> leading;   ///< in the first slots, in this order
        std::vector<Node*> shuffled;  ///< in the rest, in a new order each time
        // Null until addLists has run.
        ScrollView* view = nullptr;
    };

    // These indexes must match the order of the names in lists_.
    List& all() { return lists_[0]; }
    List& education() { return lists_[1]; }
    List& story() { return lists_[2]; }
    List& other() { return lists_[3]; }

    void didHide() override {
        platform.console.log("---===== MoreApps did hide Scene =====---");
        removeSelfAfter(0ms);
    }

    void destroy() override { platform.console.log("---===== MoreApps destroy Scene =====---"); }

    /// It opens on a tap rather than on any end of a touch, so that a drag opens nothing.
    Group& addItem(const std::string& path, std::optional<Size> size, const Callback& open) {
        Group& item = view.addGroup();
        Image& image = item.addImage(path);
        if (size) stretch(image, *size);
        // The frame is 14 larger each way than a stretched picture, which leaves a border of 7
        // around it.
        stretch(item.addImage(picture("bg_ads")), frameSize);
        item.tap = [open](Point) {
            // The callback is empty for an app when not on a phone, and for a promoted record of
            // an unknown type. Such an item is shown, but a tap on it opens nothing.
            if (open) open();
            return true;
        };
        return item;
    }

    /// A record whose picture does not load is left out.
    Group* addCached(const Record& record, std::vector<Node*>& items, const Callback& open) {
        // Given an error code, absolute returns an empty path on failure instead of throwing.
        std::error_code ignored;
        const std::string path = absolute(platform.system.documents / record.image, ignored);
        const PicturePtr cached = platform.assets.picture(path);
        // Null tells addPromoted that there is no item to put a badge on.
        if (!cached->isLoaded() || !platform.renderer.canDecode(*cached)) return nullptr;
        Group& item = addItem(path, pictureSize, open);
        items.push_back(&item);
        return &item;
    }

    void addPromoted(const Record& record) {
        Callback open;
        if (record.type == "app") open = appOpener(record);
        // The link is copied into the callback, since the records are gone once the constructor
        // ends.
        if (record.type == "link") open = gated([this, link = record.link] { openUrl(link); });
        Group* item = addCached(record, all().leading, open);
        if (item && record.type == "app") item->addImage(picture("new"), {73, -45});
    }

    Group& addRow(const settings::CatalogueRow& row, std::optional<Size> size) {
        const Record app{.scheme = row.scheme,
                         .ids = {row.iOSAppId, row.nookAppEAN, row.androidAppPackageName}};
        Group& item = addItem(std::string("module/") + row.image, size, appOpener(app));
        all().shuffled.push_back(&item);
        return item;
    }

    void addEducation(const settings::CatalogueRow& row) {
        // Leading in its own tab, so the education rows keep the table's order there, though they
        // are shuffled under the first tab.
        education().leading.push_back(&addRow(row, pictureSize));
    }

    void addAtOwnSize(const settings::CatalogueRow& row, List& list) {
        // Without a size the picture keeps its own, and only the frame is stretched.
        Group& item = addRow(row, std::nullopt);
        if (row.free) item.addImage(picture("free"), {-50, -45});
        list.shuffled.push_back(&item);
    }

    void addLists() {
        for (List& list : lists_) {
            const auto count = static_cast<double>(list.leading.size() + list.shuffled.size());
            // Ten items need ceil(10 / 3) = 4 columns, or 928 of width. The count is a double so
            // that the division keeps the fraction that ceil rounds up.
            list.view =
                &view.add<ScrollView>(Size{690, 470}, columnWidth * std::ceil(count / slotsPerColumn));
            list.view->moveTo(455, 240);
            list.view->scrollTo(edition_.scrollPosition);
        }
        auto& tabs = view.add<TabStrip>([this](std::size_t index) { show(lists_[index]); });
        // The tabs follow the order of lists_, because the strip's index is used to look up the
        // list. They stand at 52, 154, 256 and 358.
        for (double y = 52; const List& list : lists_) {
            const std::string name = "bt_cate_" + list.name;
            tabs.addTab(picture(name + "2"), picture(name + "1"), {58, y});
            y += 102;
        }
    }

    void show(const List& shown) {
        // The slot runs on through both groups: after two leading items, the first shuffled one
        // gets slot 2, at the foot of the first column.
        int slot = 0;
        for (const auto& items : {shown.leading, platform.random.shuffled(shown.shuffled)}) {
            for (Node* item : items) {
                const Point centre = centreOfSlot(slot++);
                // A node shared with another list leaves that list's view here, so each change of
                // tab has to place its items again.
                shown.view->content.insert(*item);
                item->moveTo(centre.x, centre.y);
            }
        }
        for (const List& list : lists_) list.view->isVisible = &list == &shown;
    }

    void addBottomBar() {
        auto& btBack = view.add<Button>(picture("bt_back"), picture("bt_backOver"));
        stretch(btBack, {55, 55});
        btBack.moveTo(45, barY);
        btBack.onRelease = [this] {
            // The name is asked for on release, not when the button is built.
            platform.scenes.gotoScene(platform.scenes.previousName(), Effect::fade);
        };

        auto& text = view.add<Text>("For more information please visit us at", edition_.textSize, "Bold");
        text.anchorX = 1;
        text.moveTo(480, barY);
        // The system font may be wide enough to run into the back button.
        text.xScale = std::min(1.0, (text.x - btBack.contentBounds().right - 12) / text.width());

        addLink("bt_home", 520, settings::webSite);
        addLink("bt_facebook", 580, settings::socialNetwork);
        addLink("bt_googleplus", 640, settings::secondSocialNetwork);
        addLink("bt_youtube", 700, settings::videoChannel);
        addLink("bt_twitter", 760, settings::microBlog);
    }

    void addLink(const std::string& name, double x, const settings::Link& link) {
        auto& button = view.add<Button>(picture(name));
        button.moveTo(x, barY);
        button.onRelease = gated([this, link] {
            // The null test must come before openUrl, which takes a string. The web page is the
            // fallback for a missing app link, for a device that is no phone and for a link that
            // does not open.
            const bool opened = link.app && isPhone() && openUrl(link.app);
            if (!opened) openUrl(link.web);
        });
    }

    /// Opens the app, or else its page in the store. Only a phone has either.
    Callback appOpener(const Record& app) {
        if (!isPhone()) return {};
        // The record is captured by value, because the caller's own is a local that will be gone
        // by the time of the tap.
        return gated([this, app] {
            AppStore& store = *platform.online().store;
            // iOS does not tell what is installed: there, trying is the only way to know.
            const bool mayBeInstalled = edition_.onIos || store.isInstalled(app.ids.androidAppPackageName);
            // An empty scheme is not tried. If the app is not installed, or its address does not
            // open, control falls through to the store.
            if (mayBeInstalled && !app.scheme.empty() && openUrl(app.scheme + "://")) return;
            store.showPopup(app.ids, {"google", "samsung", "amazon", "nook"});
        });
    }

    Callback gated(Callback leave) {
        // Without a gate the callback comes back unchanged. Otherwise each call puts up a new gate
        // and hands leave to it instead of running it at once.
        if (!edition_.hasGate) return leave;
        return [this, leave] { mParentalGates::createParentalGates(platform, guard(leave)); };
    }

    bool isPhone() const { return edition_.onIos || edition_.onAndroid; }
    // An empty address gives false, just as a failed opening does, so callers can go on to their
    // fallback.
    bool openUrl(const std::string& url) { return !url.empty() && platform.host.openUrl(url); }

    const Edition edition_;
    // The names also pick the tab pictures, as in bt_cate_edu1.png.
    std::array<List, 4> lists_{{{"all"}, {"edu"}, {"story"}, {"other"}}};
};

}  // namespace

void defineScenes(Platform& platform) {
    const auto define = [&platform](const char* name, const Edition& edition) {
        // The factory keeps its own copy of the edition, since the one passed in is a temporary.
        // The platform is held by reference and must outlive the definition.
        platform.scenes.define(
            name, [&platform, edition] { return std::make_unique<MoreAppsScreen>(platform, edition); });
    };
    define(mMoreApps_c, newerEdition(platform.system));
    define(mMoreApps_s, olderEdition(platform.system));
}

}  // namespace mirrowen::mMoreApps
