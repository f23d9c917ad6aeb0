#include "signer/programas/Programa.h"

#include "platform/ArquivoIni.h"
#include "signer/Assinatura.h"
#include "signer/Programas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace assinador {
namespace {

void imprime(const QString &texto)
{
    const QByteArray b = texto.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void falha(const QString &razao)
{
    imprime(QString::fromLatin1(kMarcadorErro) + QLatin1Char(' ') + razao);
}

QByteArray linhaEntrada()
{
    std::string linha;
    if (!std::getline(std::cin, linha))
        return {};
    if (!linha.empty() && linha.back() == '\r')
        linha.pop_back();
    return QByteArray::fromStdString(linha);
}

QString ajuda(const DescricaoPrograma &p)
{
    QString t = QStringLiteral("%1 %2\n\nUso:\n").arg(p.nome, p.versao);
    for (const Verbo &v : p.verbos) {
        t += QStringLiteral("  %1 %2 %3").arg(p.nome, v.nome, v.argumentos.join(QLatin1Char(' ')));
        t += QStringLiteral("\n      %1\n").arg(v.descricao);
    }
    t += QStringLiteral("  %1 --version\n  %1 --help\n\n").arg(p.nome);
    t += p.notaAjuda;
    return t;
}

QString pastaIni(const DescricaoPrograma &p, const Verbo &v, const QStringList &argumentos)
{
    if (v.argumentoPasta >= 0 && v.argumentoPasta < argumentos.size()) {
        const QString pasta = QFileInfo(argumentos.at(v.argumentoPasta)).absolutePath();
        if (QFileInfo::exists(QDir(pasta).filePath(p.arquivoIni)))
            return pasta;
    }
    return QCoreApplication::applicationDirPath();
}

} // namespace

QString Execucao::valorIni(const QString &chave) const
{
    return platform::ArquivoIni(arquivoIni).valor(secao, chave);
}

int FExecutaPrograma(const DescricaoPrograma &programa, const QStringList &argumentos)
{
    if (argumentos.isEmpty()) {
        falha(QStringLiteral("Nenhuma operação informada. Use %1 --help.").arg(programa.nome));
        return kSaidaUso;
    }
    const QString verbo = argumentos.first();
    if (verbo == QLatin1String("--version")) {
        imprime(programa.versao);
        return kSaidaOk;
    }
    if (verbo == QLatin1String("--help")) {
        imprime(ajuda(programa));
        return kSaidaOk;
    }
    const Verbo *achado = nullptr;
    for (const Verbo &v : programa.verbos)
        if (v.nome == verbo)
            achado = &v;
    if (!achado) {
        falha(QStringLiteral("Operação desconhecida: %1. Use %2 --help.").arg(verbo, programa.nome));
        return kSaidaUso;
    }
    const QStringList resto = argumentos.mid(1);
    if (resto.size() != achado->argumentos.size()) {
        falha(QStringLiteral("A operação %1 espera %2 argumentos: %3.")
                  .arg(verbo)
                  .arg(achado->argumentos.size())
                  .arg(achado->argumentos.join(QLatin1Char(' '))));
        return kSaidaUso;
    }
    Execucao e;
    e.programa = programa.nome;
    e.secao = programa.secao;
    e.verbo = verbo;
    e.argumentos = resto;
    e.arquivoIni = QDir(pastaIni(programa, *achado, resto)).filePath(programa.arquivoIni);
    e.segredos.senhaCertificado = linhaEntrada();
    e.segredos.senhaProxy = linhaEntrada();
    try {
        if (!QFileInfo::exists(e.arquivoIni))
            throw ErroAssinatura(
                QStringLiteral("O arquivo de configuração %1 não foi encontrado.").arg(programa.arquivoIni));
        achado->executa(e);
    } catch (const ErroComunicacao &erro) {
        falha(erro.texto());
        return kSaidaComunicacao;
    } catch (const ErroAssinatura &erro) {
        falha(erro.texto());
        return kSaidaFalha;
    } catch (const std::exception &erro) {
        falha(QString::fromLocal8Bit(erro.what()));
        return kSaidaFalha;
    }
    return kSaidaOk;
}

QString FArquivoCertificado(const QString &pasta, const QString &nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        throw ErroAssinatura(QStringLiteral("O nome do certificado digital não foi informado."));
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")) ||
        n.contains(QChar(0)))
        throw ErroAssinatura(QStringLiteral("O nome do certificado digital %1 não é válido.").arg(n));
    if (pasta.trimmed().isEmpty())
        throw ErroAssinatura(QStringLiteral("A pasta dos certificados digitais não foi configurada."));
    const QDir dir(pasta);
    const QString sufixo = QFileInfo(n).suffix().toLower();
    QStringList candidatos;
    if (sufixo == QLatin1String("pfx") || sufixo == QLatin1String("p12"))
        candidatos << n;
    candidatos << n + QStringLiteral(".pfx") << n + QStringLiteral(".p12");
    for (const QString &c : candidatos)
        if (QFileInfo(dir.filePath(c)).isFile())
            return dir.filePath(c);
    throw ErroAssinatura(QStringLiteral("O certificado digital %1 não foi encontrado.").arg(n));
}

void PAssinaArquivo(const Execucao &execucao, const QString &tag, const QString &entrada,
                    const QString &saida, const QString &nomeCertificado)
{
    const QString arquivo =
        FArquivoCertificado(execucao.valorIni(QStringLiteral("pastaCertificados")), nomeCertificado);
    const auto certificado = FCarregaCertificadoA1(arquivo, execucao.segredos.senhaCertificado);
    QFile f(entrada);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser lido.").arg(QFileInfo(entrada).fileName()));
    const QByteArray assinado = FAssinaXml(f.readAll(), tag, *certificado);
    f.close();
    // Through a temporary file: a failure leaves no output (or the input as it was when signing in place).
    QSaveFile destino(saida);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(assinado) != assinado.size() ||
        !destino.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !destino.commit())
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(QFileInfo(saida).fileName()));
}

} // namespace assinador
