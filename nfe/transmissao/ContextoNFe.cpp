#include "nfe/transmissao/ContextoNFe.h"

#include "nfe/servicos/FuncoesNFe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "signer/transporte/ArquivoEnderecos.h"

#include <QDir>
#include <QFileInfo>

namespace nfe {

ContextoNFe FContextoNFe(db::Conexao &conexao, const QString &codEmpresa,
                         const transporte::ConfiguracaoTransporte &transporte, const QString &pastaTrabalho,
                         const QString &pastaEsquemas)
{
    ContextoNFe c;
    c.codEmpresa = codEmpresa;
    c.transporte = transporte;
    c.pastaTrabalho = pastaTrabalho;
    c.pastaEsquemas = pastaEsquemas;
    const db::Resultado filial =
        conexao.consultar(QStringLiteral("SELECT CGC, CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"),
                          {{QStringLiteral("CODEMPRESA"), codEmpresa}});
    if (filial.vazio())
        throw shell::ErroNegocio(QStringLiteral("Filial %1 não cadastrada.").arg(codEmpresa));
    c.cnpj = FSomenteNumerosNFe(filial.primeira().texto(u"CGC"));
    c.uf = cadastros::FEstadoDaCidade(conexao, filial.primeira().texto(u"CODCIDADE").trimmed());
    c.cUF = transporte::FCodigoDaUF(c.uf);
    if (c.cUF.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("A cidade da filial %1 não tem um estado válido para a NF-e.").arg(codEmpresa));
    if (c.cnpj.size() != 14)
        throw shell::ErroNegocio(
            QStringLiteral("O CNPJ da filial %1 não é válido para a NF-e.").arg(codEmpresa));
    const db::Resultado para =
        conexao.consultar(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"),
                          {{QStringLiteral("CODEMPRESA"), codEmpresa}});
    if (!para.vazio() && para.primeira().texto(u"TIPOAMBIENTE").trimmed() == QLatin1String("1"))
        c.tpAmb = QStringLiteral("1");
    return c;
}

namespace {

// The value between "chave=" and the next key of the certificate text, trimmed.
QString valorDoTexto(const QString &texto, const QString &chave, const QString &seguinte)
{
    QString valor;
    shell::FTextoEntre(chave + QLatin1Char('='), seguinte, texto, valor);
    return valor;
}

QString textoCertificado(db::Conexao &conexao, const QString &codEmpresa)
{
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :CODEMPRESA"),
            {{QStringLiteral("CODEMPRESA"), codEmpresa}});
        return r.vazio() ? QString() : r.primeira().texto(u"TEXTOCERTIFICADO");
    } catch (const std::exception &) {
        return {}; // older databases lack the table
    }
}

} // namespace

QString FProxyNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    return valorDoTexto(textoCertificado(conexao, codEmpresa), QStringLiteral("proxyURL"),
                        QStringLiteral("proxyUsuario"));
}

QString FUsuarioProxyNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    return valorDoTexto(textoCertificado(conexao, codEmpresa), QStringLiteral("proxyUsuario"),
                        QStringLiteral("proxySenha"));
}

transporte::ConfiguracaoTransporte FConfiguracaoTransporteNFe(db::Conexao &conexao, const QString &codEmpresa,
                                                              const QString &pastaCertificados,
                                                              const QByteArray &senhaCertificado,
                                                              const QByteArray &senhaProxy)
{
    transporte::ConfiguracaoTransporte t;
    QString nome;
    shell::FNomeCertificadoNFe(conexao, codEmpresa, nome);
    nome = nome.trimmed();
    if (nome.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("O certificado digital da filial %1 não está configurado.").arg(codEmpresa));
    // A name is a file of the folder, never a path.
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
        nome.contains(QLatin1String("..")))
        throw shell::ErroNegocio(QStringLiteral("Nome de certificado inválido: %1").arg(nome));
    const QDir pasta(pastaCertificados);
    t.certificadoPkcs12 = pasta.filePath(nome);
    for (const char *ext : {".pfx", ".p12"})
        if (!QFileInfo::exists(t.certificadoPkcs12) &&
            QFileInfo::exists(pasta.filePath(nome + QLatin1String(ext))))
            t.certificadoPkcs12 = pasta.filePath(nome + QLatin1String(ext));
    t.senhaCertificado = senhaCertificado;
    if (QFileInfo::exists(pasta.filePath(QStringLiteral("icp-brasil.pem"))))
        t.caBundle = pasta.filePath(QStringLiteral("icp-brasil.pem"));
    const QString texto = textoCertificado(conexao, codEmpresa);
    t.proxyUrl = valorDoTexto(texto, QStringLiteral("proxyURL"), QStringLiteral("proxyUsuario"));
    t.proxyUsuario = valorDoTexto(texto, QStringLiteral("proxyUsuario"), QStringLiteral("proxySenha"));
    t.proxySenha = senhaProxy;
    return t;
}

QString FUrlServicoNFe(db::Conexao &conexao, const ContextoNFe &contexto, const QString &servico)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT URL FROM ENDERECOSNFE WHERE SERVICO = :SERVICO AND UF = :UF AND TIPOAMBIENTE = "
            ":TIPOAMBIENTE AND TIPOEMISSAO = :TIPOEMISSAO"),
        {{QStringLiteral("SERVICO"), servico},
         {QStringLiteral("UF"), contexto.uf},
         {QStringLiteral("TIPOAMBIENTE"), contexto.tpAmb},
         {QStringLiteral("TIPOEMISSAO"), contexto.tpEmis}});
    const QString url = r.vazio() ? QString() : r.primeira().texto(u"URL").trimmed();
    if (url.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral(
                "Endereço do WebService %1 não cadastrado para %2 no ambiente %3 (tabela ENDERECOSNFE).")
                .arg(servico, contexto.uf, contexto.tpAmb));
    // The table is editable: an address that would go out in the clear, or nowhere, stops here.
    const QString motivo = transporte::FVerificaEnderecoWebService(url);
    if (!motivo.isEmpty())
        throw shell::ErroNegocio(
            motivo + QStringLiteral(
                         "\rCorrija o endereço do WebService %1 de %2 no ambiente %3 (tabela ENDERECOSNFE).")
                         .arg(servico, contexto.uf, contexto.tpAmb));
    return url;
}

} // namespace nfe
