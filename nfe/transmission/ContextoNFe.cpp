#include "nfe/transmission/ContextoNFe.h"

#include "nfe/servicos/FuncoesNFe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

namespace nfe {

QString FCodigoUF(const QString &uf)
{
    static const char *const codigos[][2] = {
        {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
        {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
        {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
        {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"},
    };
    const QString sigla = uf.trimmed().toUpper();
    for (const auto &c : codigos)
        if (sigla == QLatin1String(c[0]))
            return QString::fromLatin1(c[1]);
    return {};
}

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
    c.cUF = FCodigoUF(c.uf);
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
    return url;
}

} // namespace nfe
