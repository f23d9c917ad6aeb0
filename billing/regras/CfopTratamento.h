#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace db {
class Conexao;
}

// TCFOPTratamento: the CFOP of an item among the four the header operation offers (its two
// "9999/9999" fields, in that order of preference), from what CSOSN_CFOP (Simples Nacional branches
// that issue NF-e) or CST_CFOP admit, else the product's own CFOPs, else the first candidate.
namespace faturamento {

using CandidatosCfop = std::array<QString, 4>;

inline const QString kMsgPrimeiroCfopInvalido =
    QStringLiteral("O Primeiro CFOP do tipo de operação passado não está preenchido corretamente.");

// The four candidates: characters 1-4 and 6-9 of the first field, then of the second, trimmed.
// Throws shell::ErroNegocio (kMsgPrimeiroCfopInvalido) when the first field is shorter than four.
CandidatosCfop FCandidatosCfop(const QString &cfops1, const QString &cfops2);

// PEscolheCFOP: one entry is taken as it is; of more, the first candidate the list holds; empty when
// none.
QString PEscolheCFOP(const QStringList &lista, const CandidatosCfop &candidatos);

// What the choice reads, so that the rule is tested without a database.
struct FontesCfop
{
    std::function<bool()> simplesNacionalComNFe;           // FUsaNFe and FSimplesNacional
    std::function<QStringList(const QString &)> doCsosn;   // CSOSN_CFOP of a CSOSN, by CFOP
    std::function<QStringList(const QString &)> doCst;     // CST_CFOP of a CST, by CFOP
    std::function<bool()> usaCfopProduto;                  // PARANF.IMPORTACFOPORCPDV "S"
    std::function<QStringList(const QString &)> doProduto; // CFOPDENTROUF, CFOPFORAUF, filled ones
};
// The sources on a connection, for the branch.
FontesCfop FFontesCfop(db::Conexao &conexao, const QString &codEmpresa);

class TCFOPTratamento
{
public:
    explicit TCFOPTratamento(FontesCfop fontes) : m_fontes(std::move(fontes)) {}

    // PCFOPItem: by the CSOSN, else by the CST.
    QString PCFOPItem(const QString &codProd, const QString &cst, const CandidatosCfop &candidatos,
                      const QString &csosn) const;
    // PCFOPPorCST: by the CST, else the product's, else the first candidate. A failure is thrown again
    // as "Ocorreu um problema ao buscar CFOP do Item." with the product, the CST and the reason.
    QString PCFOPPorCST(const QString &codProd, const QString &cst, const CandidatosCfop &candidatos) const;
    QString PCFOPDoCSOSN(const QString &csosn, const CandidatosCfop &candidatos) const;
    QString PCFOPDoCST(const QString &cst, const CandidatosCfop &candidatos) const;
    QString PCFOPDoProduto(const QString &codProd, const CandidatosCfop &candidatos) const;
    // PCFOPsPermitidos: the candidates the CSOSN admits (Simples Nacional with NF-e), else those the
    // CST admits, joined without separators.
    QString PCFOPsPermitidos(const QString &csosn, const QString &cst,
                             const CandidatosCfop &candidatos) const;

    // The class procedures: the candidates checked and built, then the instance's rule.
    static QString PBuscaCFOPItem(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                                  const QString &cfops2, const QString &cfops1, const QString &csosn,
                                  const QString &cst);
    static QString PBuscaCFOPsPermitidos(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &csosn, const QString &cfops2, const QString &cfops1,
                                         const QString &cst);

private:
    FontesCfop m_fontes;
};

} // namespace faturamento
