/*
 * Runs HTTP transfers on libcurl's multi interface without blocking. Send starts a transfer and
 * returns its shared response, and each run of the World's Input phase advances all transfers
 * together. Callbacks write headers and body straight into the response, while status, progress
 * and the final result are filled in after curl has done its work. A transfer is dropped once it
 * has a result or the caller has let go of the response.
 */
#include "services/local/CurlHttp.h"

#include "engine/scene/World.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace gloomers::services {
namespace {

constexpr long FirstErrorStatus = 400;
// 64 MiB, or 67,108,864 bytes, for one response body.
constexpr std::size_t MaxBodyBytes = std::size_t{64} << 20;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // Text of blanks alone gives npos, which min turns into the full size, since removing more
    // than that is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For an empty rest, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

// curl puts the method into the request line as it stands, so a space or line break in it would
// change the request.
void CheckMethod(const std::string& method) {
    if (method.empty() || !std::ranges::all_of(method, [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
        throw std::invalid_argument("an HTTP method must be one word in capitals");
}

} // namespace

/// One request, from its start until its end or until nobody waits for it.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
        if (!easy)
            throw std::runtime_error("libcurl could not start a transfer");
        Set(CURLOPT_URL, request.url.c_str());
        // Keeps a URL from reaching curl's other schemes, such as file.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
        Set(CURLOPT_WRITEDATA, response.get());
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, response.get());
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        SetHeaders(request.headers);
        if (!request.body.empty()) {
            // The size must be set before the body: curl copies that many bytes at the next call,
            // and without it would stop at the first NUL.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // Comes last because a constructor that throws runs no destructor, so nothing would take
        // the handle out of the multi handle again.
        curl_multi_add_handle(multi, easy.get());
    }

    // Runs before the members are destroyed, so the handle leaves the multi handle before it is
    // cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const std::shared_ptr<HttpResponse>& Response() const { return response; }
    bool Is(const CURL* handle) const { return easy.get() == handle; }
    // A use count of 1 means that only this transfer still holds the response.
    bool IsOver() const { return response->result != HttpResult::InProgress || response.use_count() == 1; }

    void ReadProgress() {
        long status = 0;
        curl_off_t length = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response->status = status;
        // The length is -1 when the server gave none; progress then stays at 0 until Finish sets
        // it to 1.
        if (length > 0)
            response->progress = static_cast<float>(response->body.size()) / static_cast<float>(length);
    }

    void Finish(CURLcode code) {
        // A write error is what curl reports when ReceiveBody refuses data over the limit.
        if (code != CURLE_OK) {
            response->result =
                code == CURLE_WRITE_ERROR ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response->error = errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(code);
            return;
        }
        response->progress = 1;
        // Redirects are not followed, so a 302 ends as Success with its Location header readable,
        // while a 404 ends as ProtocolError with "HTTP 404".
        response->result = response->status < FirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
        if (response->result == HttpResult::ProtocolError)
            response->error = "HTTP " + std::to_string(response->status);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(easy.get(), option, value); code != CURLE_OK)
            throw std::runtime_error(std::string("libcurl refused an option: ") + curl_easy_strerror(code));
    }

    void SetHeaders(const HttpHeaders& fields) {
        for (const auto& [name, value] : fields) {
            CheckHttpHeader(name, value);
            std::string line = name;
            line += value.empty() ? ";" : ": "; // "name:" would remove it.
            line += value;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        // curl keeps the pointer without copying the list, so the list has to live as long as the
        // handle.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = static_cast<HttpResponse*>(target)->body;
        // Returning fewer bytes than were offered makes curl abort the transfer.
        if (body.size() + count > MaxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    // curl calls this for each header line, including the status line and the closing blank line,
    // which has no colon and is skipped. Splitting at the first colon keeps later ones, as in a
    // URL, in the value.
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* target) {
        HttpHeaders& fields = static_cast<HttpResponse*>(target)->headers;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/"))
            fields.clear(); // Those so far belonged to an interim answer.
        else if (const std::size_t colon = line.find(':'); colon != line.npos)
            fields.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
        return count;
    }

    CURLM* multi;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    // Declared last so that it is destroyed first, while the response, error buffer and header
    // list it points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

class CurlHttp::Client {
public:
    std::shared_ptr<const HttpResponse> Start(const HttpRequest& request) {
        return transfers.emplace_back(std::make_unique<Transfer>(multi.get(), request))->Response();
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Must precede the message loop, because Finish judges the result by the status read here.
        for (const auto& transfer : transfers)
            transfer->ReadProgress();
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (const auto& transfer : transfers)
                if (transfer->Is(message->easy_handle))
                    transfer->Finish(message->data.result);
        }
        // Erasing waits until the loops are done; a caller's own reference keeps a finished
        // response alive.
        std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
    }

private:
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    // The order of these members matters: the library starts before the multi handle is made, and
    // the transfers are destroyed first, since each removes itself from that handle.
    Library library;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::vector<std::unique_ptr<Transfer>> transfers;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpResponse> CurlHttp::Send(const HttpRequest& request) {
    CheckMethod(request.method);
    // The client is made on the first Send, so the Input handler is registered just once.
    if (!client) {
        client = std::make_unique<Client>();
        World::Current().On(Phase::Input, [this] { client->Advance(); });
    }
    return client->Start(request);
}

} // namespace gloomers::services
