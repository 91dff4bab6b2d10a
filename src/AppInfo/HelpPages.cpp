#include "AppInfo/HelpPages.h"

#include <system_error>

#include "Utils/Logger.h"
#include "Utils/PathText.h"

namespace vrx {

std::string helpFileOf(std::string_view pagePath) {
    while (!pagePath.empty() && pagePath.front() == '/') pagePath.remove_prefix(1);
    std::string file(pagePath);
    if (file.empty() || file.back() == '/') return file + "index.html";
    return file + ".html";
}

namespace {

// RFC 3986's unreserved characters and the path's own separators stay.
bool staysPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

void appendEncoded(std::string& url, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (staysPlain(c)) {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0x0F];
        }
    }
}

}  // namespace

std::string fileUrlOf(const std::filesystem::path& file) {
    std::string text = pathToUtf8(file);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    std::string url = "file:";
    if (text.starts_with("//")) {
        // \\server\share\... is file://server/share/...
    } else if (text.starts_with("/")) {
        url += "//";
    } else {
        url += "///";
    }
    appendEncoded(url, text);
    return url;
}

std::string HelpPages::address(std::string_view pagePath) const {
    const std::filesystem::path file = guideFolder_ / pathFromUtf8(helpFileOf(pagePath));
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return fileUrlOf(file);
    log_.error("Help page not found: " + pathToUtf8(file));
    return std::string(kWebSite) + std::string(pagePath);
}

}  // namespace vrx
