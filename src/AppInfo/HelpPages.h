#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vrx {

class Logger;

// The user guide ships with the program, in the folder "help" beside
// Vantorix.exe; the help menu, the greeting, the about box and the
// assignment dialog open its pages by their path on the product web site,
// whose base address stays here for the day there is one.
inline constexpr std::string_view kWebSite = "https://vantorix.example";

inline constexpr std::string_view kHomePage = "/ja/";
inline constexpr std::string_view kOverviewPage = "/ja/overview";
inline constexpr std::string_view kTipsPage = "/ja/blog/category/vantorix/";
inline constexpr std::string_view kFaqPage = "/ja/faq";
inline constexpr std::string_view kDonationPage = "/ja/donate";
inline constexpr std::string_view kChangesPage = "/ja/news";
inline constexpr std::string_view kPasteVariablesPage = "/ja/blog/vantorix/pasting-text-and-variables";

inline constexpr std::array kHelpPages{kHomePage,     kOverviewPage, kTipsPage,          kFaqPage,
                                       kDonationPage, kChangesPage,  kPasteVariablesPage};

inline constexpr std::string_view kHelpFolderName = "help";

// The guide's file of a page path, relative to the guide's folder: a path
// ending in "/" is that folder's index.html, any other gets ".html"
// ("/ja/faq" is "ja/faq.html").
std::string helpFileOf(std::string_view pagePath);

// A "file:" URL of an absolute path (drive letter, UNC or POSIX), its bytes
// outside the URL's plain characters percent-encoded as UTF-8, so spaces
// and Japanese folder names survive the trip to the browser.
std::string fileUrlOf(const std::filesystem::path& file);

class HelpPages {
public:
    HelpPages(std::filesystem::path guideFolder, Logger& log) : guideFolder_(std::move(guideFolder)), log_(log) {}

    // The page's file in the guide as a "file:" URL. A guide that lacks the
    // page (a build without it) is said in the log, and the address on the
    // web site is given instead.
    std::string address(std::string_view pagePath) const;

private:
    std::filesystem::path guideFolder_;
    Logger& log_;
};

}  // namespace vrx
