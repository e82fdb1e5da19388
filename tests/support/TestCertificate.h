#pragma once
// A throwaway self-signed certificate for "localhost" and 127.0.0.1, made with the openssl
// program when it is installed (tests skip TLS cases when it is not). Made once per test run.
#include <QSslCertificate>
#include <QSslKey>

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    bool isValid() const { return !certificate.isNull() && !key.isNull(); }

    static const TestCertificate& localhost();
};
