#include "purchases/entrada/StForaNota.h"

#include "purchases/entrada/LeituraEntrada.h"

namespace compras {

namespace {

const QString kChave = QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NUMERONF = :PNUMERONF AND CODFORNEC = "
                                      ":PCODFORNEC");

} // namespace

std::vector<std::pair<QString, ValoresSTForaNF>>
FMontaSqlNfEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                       const QString &codProd, const QString &codFornec)
{
    const bool umProduto = !codProd.trimmed().isEmpty();
    const auto r = conexao.consultarComPresentes(
        QStringLiteral("SELECT CODPROD, LUCROSTFORANF, BASESTFORANF, ALIQSTFORANF, VALORSTFORANF FROM "
                       "NFENTRIICMSST WHERE ") +
            kChave + (umProduto ? QStringLiteral(" AND CODPROD = :PCODPROD") : QString()) +
            QStringLiteral(" ORDER BY CODPROD"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
         {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)},
         {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)}});
    std::vector<std::pair<QString, ValoresSTForaNF>> linhas;
    for (const auto &l : r)
        linhas.emplace_back(l.texto(u"CODPROD"),
                            ValoresSTForaNF{l.decimal(u"LUCROSTFORANF"), l.decimal(u"BASESTFORANF"),
                                            l.decimal(u"ALIQSTFORANF"), l.decimal(u"VALORSTFORANF")});
    return linhas;
}

std::optional<ValoresSTForaNF> FAbreNFEntriICmsSt(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &numeroNf, const QString &codProd,
                                                  const QString &codFornec)
{
    if (codProd.trimmed().isEmpty())
        return std::nullopt;
    const auto linhas = FMontaSqlNfEntriIcmsSt(conexao, codEmpresa, numeroNf, codProd, codFornec);
    if (linhas.empty())
        return std::nullopt;
    return linhas.front().second;
}

void PGravaNFEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                         const QString &codProd, const QString &codFornec, const ValoresSTForaNF &v)
{
    conexao.executar(
        QStringLiteral("UPDATE OR INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, "
                       "LUCROSTFORANF, BASESTFORANF, ALIQSTFORANF, VALORSTFORANF) VALUES (:PCODEMPRESA, "
                       ":PNUMERONF, :PCODFORNEC, :PCODPROD, :PLUCRO, :PBASE, :PALIQ, :PVALOR) MATCHING "
                       "(CODEMPRESA, NUMERONF, CODFORNEC, CODPROD)"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
         {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)},
         {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)},
         {QStringLiteral("PLUCRO"), v.lucro},
         {QStringLiteral("PBASE"), v.base},
         {QStringLiteral("PALIQ"), v.aliq},
         {QStringLiteral("PVALOR"), v.valor}});
}

int PExcluiNFEntriIcmsSt(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf,
                         const QString &codProd, const QString &codFornec)
{
    const bool umProduto = !codProd.trimmed().isEmpty();
    const QString sql = QStringLiteral("DELETE FROM NFENTRIICMSST WHERE ") + kChave +
                        (umProduto ? QStringLiteral(" AND CODPROD = :PCODPROD") : QString());
    if (umProduto)
        return conexao.executar(sql, {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                                      {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
                                      {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)},
                                      {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)}});
    return conexao.executar(sql, {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                                  {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
                                  {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)}});
}

} // namespace compras
