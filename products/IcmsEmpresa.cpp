#include "IcmsEmpresa.h"

namespace produtos {

int TColTributIcmsEmpresa::FAdiciona(const TIcmsPorEmpresa &item)
{
    m_itens.push_back(item);
    return int(m_itens.size()) - 1;
}

TColTributIcmsEmpresa TTributIcmsEmpresaDao::FCarregaTributacao(const QString &codProd) const
{
    TColTributIcmsEmpresa lista;
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT TRIBUTACAOICMSEMPRESA.*, FILIAIS.NOMEEMPRESA, CLASFISC.CODNBM "
                       "FROM TRIBUTACAOICMSEMPRESA "
                       "INNER JOIN FILIAIS ON FILIAIS.CODEMPRESA = TRIBUTACAOICMSEMPRESA.CODEMPRESA "
                       "LEFT JOIN CLASFISC ON CLASFISC.CODCLASFIS = TRIBUTACAOICMSEMPRESA.CODCLASFIS "
                       "WHERE CODPROD = :PCODPROD ORDER BY TRIBUTACAOICMSEMPRESA.CODEMPRESA"),
        {{QStringLiteral("PCODPROD"), codProd}});
    for (const db::Linha &l : r) {
        TIcmsPorEmpresa i;
        i.CodEmpresa = l.texto(u"CODEMPRESA").trimmed();
        i.NomeEmpresa = l.texto(u"NOMEEMPRESA");
        i.CodClasFis = l.texto(u"CODCLASFIS").trimmed();
        i.CodProd = codProd;
        i.BaseIcms = l.decimal(u"BASEICMS");
        i.AliqIcms = l.decimal(u"ALIQICMS");
        i.AliqIcmsEcf = l.decimal(u"ALIQICMSECF");
        i.Substrib = l.texto(u"SUBSTRIB").trimmed();
        i.CodNbm = l.texto(u"CODNBM").trimmed();
        lista.FAdiciona(i);
    }
    return lista;
}

void TTributIcmsEmpresaDao::PExcluiTributacao(const QString &codProd) const
{
    m_conexao.executar(QStringLiteral("DELETE FROM TRIBUTACAOICMSEMPRESA WHERE CODPROD = :PCODPROD"),
                       {{QStringLiteral("PCODPROD"), codProd}});
}

void TTributIcmsEmpresaDao::PGravaTributacao(const TColTributIcmsEmpresa &lista, const QString &codProd) const
{
    PExcluiTributacao(codProd);
    if (lista.vazia())
        return;
    db::Comando insere = m_conexao.preparar(QStringLiteral(
        "INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS, BASEICMS, ALIQICMSECF, "
        "SUBSTRIB, CODCLASFIS) VALUES (:CODEMPRESA, :CODPROD, :ALIQICMS, :BASEICMS, :ALIQICMSECF, "
        ":SUBSTRIB, :CODCLASFIS)"));
    for (const TIcmsPorEmpresa &i : lista) {
        insere.bind(u"CODEMPRESA", i.CodEmpresa)
            .bind(u"CODPROD", codProd)
            .bind(u"ALIQICMS", i.AliqIcms)
            .bind(u"BASEICMS", i.BaseIcms)
            .bind(u"ALIQICMSECF", i.AliqIcmsEcf)
            .bind(u"SUBSTRIB", i.Substrib)
            .bind(u"CODCLASFIS", i.CodClasFis);
        insere.executar();
    }
}

QString FValidaPercentual(const Decimal &valor, const QString &nome)
{
    if (valor < Decimal(0))
        return nome + QStringLiteral(" não pode ser menor que zero.");
    if (valor > Decimal(100))
        return nome + QStringLiteral(" não pode ser maior que 100.");
    return {};
}

} // namespace produtos
