#include "HashSenha.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace seguranca {

namespace {

constexpr int TamanhoSal = 16;
constexpr int TamanhoHash = 32;
const QString Prefixo = QStringLiteral("pbkdf2-sha256");

QByteArray deriva(const QString &senha, const QByteArray &sal, int iteracoes)
{
    const QByteArray texto = senha.toUtf8();
    QByteArray saida(TamanhoHash, '\0');
    if (PKCS5_PBKDF2_HMAC(texto.constData(), static_cast<int>(texto.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()),
                          static_cast<int>(sal.size()), iteracoes, EVP_sha256(), TamanhoHash,
                          reinterpret_cast<unsigned char *>(saida.data())) != 1)
        throw std::runtime_error("Falha ao calcular o resumo da senha.");
    return saida;
}

} // namespace

int &iteracoesHashSenha()
{
    static int iteracoes = 120000;
    return iteracoes;
}

QString FGeraHashSenha(const QString &senha)
{
    QByteArray sal(TamanhoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), TamanhoSal) != 1)
        throw std::runtime_error("Falha ao gerar o sal da senha.");
    const int iteracoes = iteracoesHashSenha();
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Prefixo)
        .arg(iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()),
             QString::fromLatin1(deriva(senha, sal, iteracoes).toBase64()));
}

bool FEhHashSenha(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char('$'));
    return partes.size() == 4 && partes[0] == Prefixo && partes[1].toInt() > 0;
}

bool FConfereSenha(const QString &senha, const QString &hashGravado)
{
    if (!FEhHashSenha(hashGravado))
        return false;
    const QStringList partes = hashGravado.split(QLatin1Char('$'));
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    if (sal.isEmpty() || esperado.size() != TamanhoHash)
        return false;
    const QByteArray calculado = deriva(senha, sal, partes[1].toInt());
    return CRYPTO_memcmp(calculado.constData(), esperado.constData(), TamanhoHash) == 0;
}

} // namespace seguranca
