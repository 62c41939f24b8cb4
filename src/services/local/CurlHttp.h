#pragma once

#include "services/Http.h"

namespace gloomers::services {

/// HTTP and HTTPS on libcurl, with verified certificates. Transfers advance once a frame; redirects are not followed,
/// so that a request's headers reach no host but the one it names.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;

private:
    class Transfer;
    class Client;

    std::unique_ptr<Client> client; ///< Made for the first request.
};

} // namespace gloomers::services
