#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gloomers::services {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body; ///< An empty body is not sent.
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    std::int64_t status = 0; ///< 0 until the server has answered.
    float progress = 0;      ///< Of the download, 0 to 1.
    std::string error;
    HttpHeaders headers;
    std::string body;

    std::optional<std::string> Header(const std::string& name) const;
};

/// Header names are compared without regard to case.
bool IsSameHeader(const std::string& a, const std::string& b);
/// Throws std::invalid_argument for a header that could smuggle another into a request.
void CheckHttpHeader(const std::string& name, const std::string& value);

/// An HTTP and HTTPS client that never blocks a frame. Main thread only.
class Http {
public:
    virtual ~Http() = default;

    /// The response fills in as frames pass. The transfer is abandoned when nobody holds the response any more.
    virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
};

} // namespace gloomers::services
