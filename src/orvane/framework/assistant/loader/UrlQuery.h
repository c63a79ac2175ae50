#pragma once
// Appends query parameters to an address: behind "?", or behind "&" when it holds a query already.

#include <string>
#include <string_view>

namespace orvane {

inline std::string withQuery(std::string_view url, std::string_view parameters) {
    std::string out(url);
    out += url.find('?') == std::string_view::npos ? '?' : '&';
    out += parameters;
    return out;
}

} // namespace orvane
