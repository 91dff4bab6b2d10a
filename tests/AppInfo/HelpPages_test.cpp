#include "AppInfo/HelpPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Utils/PathText.h"
#include "support/RecordingLogger.h"
#include "support/TempFolder.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGuide = VANTORIX_HELP_DIR;

TEST(HelpPages, APagePathNamesItsFileInTheGuide) {
    struct Case {
        std::string_view path;
        std::string file;
    };
    for (const Case& c : {Case{"/ja/", "ja/index.html"}, Case{"/ja/overview", "ja/overview.html"},
                          Case{"/ja/blog/category/vantorix/", "ja/blog/category/vantorix/index.html"},
                          Case{"/ja/blog/vantorix/pasting-text-and-variables",
                               "ja/blog/vantorix/pasting-text-and-variables.html"},
                          Case{"", "index.html"}})
        EXPECT_EQ(helpFileOf(c.path), c.file) << c.path;
}

TEST(HelpPages, AFileUrlKeepsDrivesSharesAndEncodesWhatABrowserWouldMisread) {
    struct Case {
        const char* path;
        std::string url;
    };
    for (const Case& c : {
             Case{"C:\\Program Files\\Vantorix\\help\\ja\\faq.html",
                  "file:///C:/Program%20Files/Vantorix/help/ja/faq.html"},
             Case{"\\\\server\\share\\Vantorix\\help\\ja\\index.html",
                  "file://server/share/Vantorix/help/ja/index.html"},
             Case{"/home/user/ゲーム #1/help/ja/news.html",
                  "file:///home/user/%E3%82%B2%E3%83%BC%E3%83%A0%20%231/help/ja/news.html"},
             Case{"D:\\a%b?c&d.html", "file:///D:/a%25b%3Fc%26d.html"},
         })
        EXPECT_EQ(fileUrlOf(pathFromUtf8(c.path)), c.url) << c.path;
}

TEST(HelpPages, AnExistingPageOpensAsAFileAndAMissingOneIsLoggedAndOpensTheSite) {
    TempFolder folder;
    fs::create_directories(folder / "help/ja");
    folder.write("help/ja/faq.html", "<html></html>");
    RecordingLogger log;
    const HelpPages pages(folder / "help", log);

    EXPECT_EQ(pages.address(kFaqPage), fileUrlOf(folder / "help/ja/faq.html"));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(pages.address(kChangesPage), "https://vantorix.example/ja/news");
    EXPECT_EQ(log.messages(LogLevel::Error),
              (std::vector<std::string>{"Help page not found: " + pathToUtf8(folder / "help" / "ja/news.html")}));
}

TEST(HelpGuide, EveryPageTheProgramOpensIsInTheGuide) {
    for (std::string_view page : kHelpPages) EXPECT_TRUE(fs::is_regular_file(kGuide / helpFileOf(page))) << page;
}

// The values of an attribute (href, src, id) in an HTML page's text.
std::vector<std::string> valuesOf(const std::string& text, std::string_view attribute) {
    const std::string opening = " " + std::string(attribute) + "=\"";
    std::vector<std::string> values;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        const size_t end = text.find('"', at);
        values.push_back(text.substr(at, end - at));
    }
    return values;
}

// Links inside the guide are relative, so that it works wherever the
// program's folder is; each names a file of the guide and, after "#", an
// element of that page.
TEST(HelpGuide, EveryLinkInsideTheGuideResolves) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kGuide)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = readBytes(entry.path());
        std::vector<std::string> links = valuesOf(text, "href");
        for (std::string& source : valuesOf(text, "src")) links.push_back(std::move(source));
        for (const std::string& link : links) {
            if (link.starts_with("https://") || link.starts_with("mailto:")) continue;
            SCOPED_TRACE(entry.path().string() + ": " + link);
            EXPECT_EQ(link.find(':'), std::string::npos) << "only relative links and web addresses";
            const size_t hash = link.find('#');
            const std::string file = link.substr(0, hash);
            fs::path target = file.empty() ? entry.path() : entry.path().parent_path() / file;
            if (!file.empty() && file.back() == '/') target /= "index.html";
            ASSERT_TRUE(fs::is_regular_file(target));
            EXPECT_TRUE(fs::weakly_canonical(target).string().starts_with(fs::weakly_canonical(kGuide).string()));
            if (hash != std::string::npos) {
                const std::vector<std::string> ids = valuesOf(readBytes(target), "id");
                EXPECT_EQ(std::count(ids.begin(), ids.end(), link.substr(hash + 1)), 1);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace vrx::test
