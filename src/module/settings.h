#pragma once

#include <array>

/// The maker's addresses and other apps. All of these are samples, to be replaced for a release.
namespace mirrowen::settings {

/// Scheme and host, with no slash at the end. The sharing pages lie there too.
inline constexpr const char* moreAppsServer = "https://apps.example.com";

struct Link {
    const char* web;
    const char* app = nullptr;  ///< tried first on a phone
};

inline constexpr Link webSite{"https://www.example.com"};
inline constexpr Link socialNetwork{"https://social.example.com/mirrowen", "example-social://mirrowen"};
inline constexpr Link secondSocialNetwork{"https://circles.example.com/mirrowen",
                                          "example-circles://mirrowen"};
inline constexpr Link videoChannel{"https://video.example.com/mirrowen"};
inline constexpr Link microBlog{"https://blog.example.com/mirrowen", "example-blog://mirrowen"};

inline constexpr const char* shareCaption = "example.com";
/// The host of the maker's second site, without a scheme.
inline constexpr const char* sharePage = "projects.example.com";
/// The second social network's own site, which shares that page.
inline constexpr const char* secondSocialNetworkSite = "https://circles.example.com";

struct CatalogueRow {
    const char* name;  ///< not shown: the picture carries it
    const char* iOSAppId;
    const char* nookAppEAN;
    const char* androidAppPackageName;
    const char* scheme;
    const char* image;  ///< below module/
    bool free = false;  ///< gives a story or other row a badge
};

inline constexpr std::array<CatalogueRow, 14> educationList{{
    {"Sample Letters", "0000000001", "", "com.example.sample1", "sample1", "mMoreApps/sample1.png"},
    {"Sample Numbers", "0000000002", "", "com.example.sample2", "sample2", "mMoreApps/sample2.png"},
    {"Sample Colors", "0000000003", "", "com.example.sample3", "sample3", "mMoreApps/sample3.png"},
    {"Sample Shapes", "0000000004", "", "com.example.sample4", "sample4", "mMoreApps/sample4.png"},
    {"Sample Animals", "0000000005", "", "com.example.sample5", "sample5", "mMoreApps/sample5.png"},
    {"Sample Fruits", "0000000006", "", "com.example.sample6", "sample6", "mMoreApps/sample6.png"},
    {"Sample Music", "0000000007", "", "com.example.sample7", "sample7", "mMoreApps/sample7.png"},
    {"Sample Writing", "0000000008", "", "com.example.sample8", "sample8", "mMoreApps/sample8.png"},
    {"Sample Sea Life", "0000000009", "", "com.example.sample9", "sample9", "mMoreApps/sample9.png"},
    {"Sample Wheels", "0000000010", "", "com.example.sample10", "sample10", "mMoreApps/sample10.png"},
    {"Sample Insects", "0000000011", "", "com.example.sample11", "sample11", "mMoreApps/sample11.png"},
    {"Sample Clothes", "0000000012", "", "com.example.sample12", "sample12", "mMoreApps/sample12.png"},
    {"Sample Farm", "0000000013", "", "com.example.sample13", "sample13", "mMoreApps/sample13.png"},
    {"Sample Garden", "0000000014", "", "com.example.sample14", "sample14", "mMoreApps/sample14.png"},
}};

inline constexpr std::array<CatalogueRow, 8> storyList{{
    {"Sample Duckling", "0000000015", "", "com.example.sample15", "sample15", "mMoreApps/sample15.png"},
    {"Sample Queen", "0000000016", "", "com.example.sample16", "sample16", "mMoreApps/sample16.png"},
    {"Sample Unicorn", "0000000017", "", "com.example.sample17", "sample17", "mMoreApps/sample17.png"},
    {"Sample Turtle", "0000000018", "", "com.example.sample18", "sample18", "mMoreApps/sample18.png"},
    {"Sample Rabbit", "0000000019", "", "com.example.sample19", "sample19", "mMoreApps/sample19.png"},
    {"Sample Kitten", "0000000020", "", "com.example.sample20", "sample20", "mMoreApps/sample20.png"},
    {"Sample Monkey", "0000000021", "", "com.example.sample21", "sample21", "mMoreApps/sample21.png"},
    {"Sample Elephant", "0000000022", "", "com.example.sample22", "sample22", "mMoreApps/sample22.png"},
}};

inline constexpr std::array<CatalogueRow, 2> otherList{{
    {"Sample Toy Box", "0000000023", "", "com.example.sample23", "sample23", "mMoreApps/sample23.png"},
    {"Sample Treats", "0000000024", "", "com.example.sample24", "sample24", "mMoreApps/sample24.png"},
}};

}  // namespace mirrowen::settings
