#include "billing/regras/CfopTratamento.h"

#include "products/TributacaoProduto.h"
#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

// The rows of a table kept to the candidates, in the table's order.
QStringList entreCandidatos(const QStringList &lidos, const CandidatosCfop &candidatos)
{
    QStringList v;
    for (const QString &c : lidos)
        if (!c.isEmpty() && std::find(candidatos.begin(), candidatos.end(), c) != candidatos.end())
            v << c;
    return v;
}

} // namespace

CandidatosCfop FCandidatosCfop(const QString &cfops1, const QString &cfops2)
{
    if (cfops1.size() < 4)
        throw shell::ErroNegocio(kMsgPrimeiroCfopInvalido);
    return {cfops1.mid(0, 4).trimmed(), cfops1.mid(5, 4).trimmed(), cfops2.mid(0, 4).trimmed(),
            cfops2.mid(5, 4).trimmed()};
}

QString PEscolheCFOP(const QStringList &lista, const CandidatosCfop &candidatos)
{
    if (lista.size() <= 1)
        return lista.value(0);
    for (const QString &c : candidatos)
        if (!c.isEmpty() && lista.contains(c))
            return c;
    return {};
}

QString TCFOPTratamento::PCFOPItem(const QString &codProd, const QString &cst,
                                   const CandidatosCfop &candidatos, const QString &csosn) const
{
    const QString cfop = PCFOPDoCSOSN(csosn, candidatos);
    return cfop.trimmed().isEmpty() ? PCFOPPorCST(codProd, cst, candidatos) : cfop;
}

QString TCFOPTratamento::PCFOPDoCSOSN(const QString &csosn, const CandidatosCfop &candidatos) const
{
    if (csosn.trimmed().isEmpty() || !m_fontes.simplesNacionalComNFe())
        return {};
    const QStringList v = entreCandidatos(m_fontes.doCsosn(csosn), candidatos);
    return v.isEmpty() ? QString() : PEscolheCFOP(v, candidatos);
}

QString TCFOPTratamento::PCFOPPorCST(const QString &codProd, const QString &cst,
                                     const CandidatosCfop &candidatos) const
{
    const auto falha = [&](const QString &motivo) {
        return shell::ErroNegocio(QStringLiteral("Ocorreu um problema ao buscar CFOP do Item.\rProduto: ") +
                                  codProd + QStringLiteral("\rCST: ") + cst + QStringLiteral("\rMotivo: ") +
                                  motivo);
    };
    try {
        QString cfop = PCFOPDoCST(cst, candidatos);
        if (cfop.isEmpty())
            cfop = PCFOPDoProduto(codProd, candidatos);
        return cfop.isEmpty() ? candidatos[0] : cfop;
    } catch (const db::ErroBanco &e) {
        throw falha(e.mensagem());
    } catch (const shell::ErroNegocio &e) {
        throw falha(e.texto());
    }
}

QString TCFOPTratamento::PCFOPDoCST(const QString &cst, const CandidatosCfop &candidatos) const
{
    if (cst.trimmed().isEmpty())
        return {};
    const QStringList v = entreCandidatos(m_fontes.doCst(cst), candidatos);
    return v.isEmpty() ? QString() : PEscolheCFOP(v, candidatos);
}

QString TCFOPTratamento::PCFOPDoProduto(const QString &codProd, const CandidatosCfop &candidatos) const
{
    bool usa = false;
    try {
        usa = m_fontes.usaCfopProduto();
    } catch (const db::ErroBanco &) {
        return {}; // an unreadable setting only means the product's CFOPs are not used
    }
    if (!usa)
        return {};
    const QStringList proprios = m_fontes.doProduto(codProd);
    // The product's pair counts only when one of them is a candidate.
    if (entreCandidatos(proprios, candidatos).isEmpty())
        return {};
    if (proprios.size() == 1)
        return proprios.first();
    for (const QString &c : candidatos)
        if (!c.isEmpty() && proprios.contains(c))
            return c;
    return {};
}

QString TCFOPTratamento::PCFOPsPermitidos(const QString &csosn, const QString &cst,
                                          const CandidatosCfop &candidatos) const
{
    QString r;
    if (!csosn.trimmed().isEmpty() && m_fontes.simplesNacionalComNFe())
        r = entreCandidatos(m_fontes.doCsosn(csosn), candidatos).join(QString());
    if (r.isEmpty())
        r = entreCandidatos(m_fontes.doCst(cst), candidatos).join(QString());
    return r;
}

QString TCFOPTratamento::PBuscaCFOPItem(db::Conexao &conexao, const QString &codEmpresa,
                                        const QString &codProd, const QString &cfops2, const QString &cfops1,
                                        const QString &csosn, const QString &cst)
{
    const CandidatosCfop candidatos = FCandidatosCfop(cfops1, cfops2);
    return TCFOPTratamento(FFontesCfop(conexao, codEmpresa)).PCFOPItem(codProd, cst, candidatos, csosn);
}

QString TCFOPTratamento::PBuscaCFOPsPermitidos(db::Conexao &conexao, const QString &codEmpresa,
                                               const QString &csosn, const QString &cfops2,
                                               const QString &cfops1, const QString &cst)
{
    const CandidatosCfop candidatos = FCandidatosCfop(cfops1, cfops2);
    return TCFOPTratamento(FFontesCfop(conexao, codEmpresa)).PCFOPsPermitidos(csosn, cst, candidatos);
}

FontesCfop FFontesCfop(db::Conexao &conexao, const QString &codEmpresa)
{
    db::Conexao *c = &conexao;
    FontesCfop f;
    f.simplesNacionalComNFe = [c, codEmpresa] {
        if (!shell::FUsaNFe(*c, codEmpresa))
            return false;
        const db::Resultado r = c->consultar(
            QStringLiteral("SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA = :F AND CODREGTRIBUT = '1'"),
            {{QStringLiteral("F"), codEmpresa}});
        return !r.vazio();
    };
    f.doCsosn = [c](const QString &csosn) { return produtos::FCfopsAdmitidosCsosn(*c, csosn); };
    f.doCst = [c](const QString &cst) { return produtos::FCfopsAdmitidosCst(*c, cst); };
    f.usaCfopProduto = [c] {
        const db::Resultado r = c->consultar(QStringLiteral("SELECT IMPORTACFOPORCPDV FROM PARANF"));
        return !r.vazio() && r.primeira().texto(u"IMPORTACFOPORCPDV").trimmed() == QLatin1String("S");
    };
    f.doProduto = [c](const QString &codProd) {
        return produtos::FCfopsPadraoProduto(*c, shell::FZeroEsquerda(codProd.trimmed(), 6));
    };
    return f;
}

} // namespace faturamento
