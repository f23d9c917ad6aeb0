#include "products/TributacaoProduto.h"

#include "shell/texto/Funcoes.h"

namespace produtos {

std::optional<TributacaoProduto> FTributacaoProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ALIQICMSREG00, BASEICMSREG00, CODTRIBUT00, "
                                         "MENSAGEM00, ALIQICMSREG01, BASEICMSREG01, "
                                         "CODTRIBUT01, MENSAGEM01, ALIQICMSREG02, BASEICMSREG02, "
                                         "CODTRIBUT02, MENSAGEM02, "
                                         "ALIQICMSREG03, BASEICMSREG03, CODTRIBUT03, MENSAGEM03, "
                                         "ALIQICMSDIVERSOS, BASEICMSDIVERSOS, "
                                         "CODTRIBUTDIVERSOS, MENSAGEMDIVERSOS, ALIQICMSDIVERSOS2, "
                                         "BASEICMSDIVERSOS2, "
                                         "CODTRIBUTDIVERSOS2, MENSAGEMDIVERSOS2, ALIQIPI, "
                                         "VALORIPI, ALIQISS, TIPODIVERSOS, "
                                         "SEGMENTOICMDIVERSOS, TIPOPROD, CFOPDENTROUF, CFOPFORAUF "
                                         "FROM PRODUTO WHERE CODPROD = :P"),
                          {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const auto conjunto = [&l](const QString &aliq, const QString &base, const QString &cst,
                               const QString &msg) {
        return ConjuntoTributacao{l.decimal(aliq), l.decimal(base), l.texto(cst).trimmed(),
                                  l.texto(msg).trimmed()};
    };
    TributacaoProduto t;
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("0%1").arg(i);
        t.regioes[static_cast<std::size_t>(i)] =
            conjunto(QStringLiteral("ALIQICMSREG") + n, QStringLiteral("BASEICMSREG") + n,
                     QStringLiteral("CODTRIBUT") + n, QStringLiteral("MENSAGEM") + n);
    }
    t.diversos = conjunto(QStringLiteral("ALIQICMSDIVERSOS"), QStringLiteral("BASEICMSDIVERSOS"),
                          QStringLiteral("CODTRIBUTDIVERSOS"), QStringLiteral("MENSAGEMDIVERSOS"));
    t.diversos2 = conjunto(QStringLiteral("ALIQICMSDIVERSOS2"), QStringLiteral("BASEICMSDIVERSOS2"),
                           QStringLiteral("CODTRIBUTDIVERSOS2"), QStringLiteral("MENSAGEMDIVERSOS2"));
    t.aliqIpi = l.decimal(u"ALIQIPI");
    t.valorIpi = l.decimal(u"VALORIPI");
    t.aliqIss = l.decimal(u"ALIQISS");
    t.tipoDiversos = l.texto(u"TIPODIVERSOS");
    t.segmentoIcmDiversos = l.texto(u"SEGMENTOICMDIVERSOS");
    t.tipoProd = l.texto(u"TIPOPROD").trimmed();
    t.cfopDentroUf = l.texto(u"CFOPDENTROUF").trimmed();
    t.cfopForaUf = l.texto(u"CFOPFORAUF").trimmed();
    return t;
}

QStringList FCfopsPadraoProduto(db::Conexao &conexao, const QString &codProd)
{
    QStringList v;
    if (const std::optional<TributacaoProduto> t = FTributacaoProduto(conexao, codProd))
        for (const QString &c : {t->cfopDentroUf, t->cfopForaUf})
            if (!c.isEmpty())
                v << c;
    return v;
}

bool FCstCadastrado(db::Conexao &conexao, const QString &cst)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 CODTRIBUT FROM CST WHERE CODTRIBUT = :C"),
                           {{QStringLiteral("C"), cst.trimmed()}})
                .vazio();
}

QStringList FCfopsAdmitidosCst(db::Conexao &conexao, const QString &cst)
{
    QStringList v;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CFOP FROM CST_CFOP WHERE CODTRIBUT = :C ORDER BY CFOP"),
                           {{QStringLiteral("C"), shell::FZeroEsquerda(cst.trimmed(), 3)}}))
        v << l.texto(u"CFOP").trimmed();
    return v;
}

QStringList FCfopsAdmitidosCsosn(db::Conexao &conexao, const QString &csosn)
{
    QStringList v;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CFOP FROM CSOSN_CFOP WHERE CSOSN = :C ORDER BY CFOP"),
                           {{QStringLiteral("C"), shell::FZeroEsquerda(csosn.trimmed(), 4)}}))
        v << l.texto(u"CFOP").trimmed();
    return v;
}

} // namespace produtos
