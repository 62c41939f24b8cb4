#pragma once

#include "ads/util/LoopbackServer.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <array>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>

namespace gloomers {

/// An HTTPS server for one connection. Its certificate is in date and names the right address, so that the only thing
/// wrong with it is that nobody vouches for it.
class SelfSignedServer {
public:
    SelfSignedServer() {
        std::signal(SIGPIPE, SIG_IGN); // OpenSSL may send an alert to a client that has hung up.
        const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        if (SSL_CTX_use_certificate(context.get(), SignedBy(key.get()).get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1)
            throw std::runtime_error("the server's certificate could not be made");
    }

    std::string Url() const { return server.Url("https"); }

    /// Carries the handshake on. True once the client has trusted the server with some of its request.
    bool Poll() {
        if (!session && server.Accept() >= 0) {
            session.reset(SSL_new(context.get()));
            SSL_set_fd(session.get(), server.Accept());
            SSL_set_accept_state(session.get());
        }
        std::array<char, 64> bytes{};
        return session && SSL_peek(session.get(), bytes.data(), bytes.size()) > 0;
    }

private:
    template <class T, void (*Free)(T*)>
    struct Deleter {
        void operator()(T* object) const { Free(object); }
    };
    template <class T, void (*Free)(T*)>
    using Owned = std::unique_ptr<T, Deleter<T, Free>>;

    static Owned<X509, X509_free> SignedBy(EVP_PKEY* key) {
        constexpr long DaySeconds = 24L * 60 * 60;
        Owned<X509, X509_free> certificate(X509_new());
        X509* const fields = certificate.get();
        X509_set_version(fields, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(fields), -DaySeconds);
        X509_gmtime_adj(X509_getm_notAfter(fields), DaySeconds);
        X509_NAME* const name = X509_get_subject_name(fields);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1,
                                   0);
        X509_set_issuer_name(fields, name);
        const Owned<X509_EXTENSION, X509_EXTENSION_free> address(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
        X509_add_ext(fields, address.get(), -1);
        X509_set_pubkey(fields, key);
        X509_sign(fields, key, EVP_sha256());
        return certificate;
    }

    LoopbackServer server;
    Owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_server_method())};
    Owned<SSL, SSL_free> session;
};

} // namespace gloomers
