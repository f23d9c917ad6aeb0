#include "reports/generator/execucao/Layouts.h"

#include "shell/db/Conexao.h"

namespace relatorios::execucao {

std::vector<Layout> FLayoutsDoUsuario(db::Conexao &conexao, const QString &usuario)
{
    const QString u = usuario.trimmed();
    const db::Resultado r =
        u.isEmpty() ? conexao.consultar(QStringLiteral("select * from GREL_LAYOUTS order by DESCRICAO"))
                    : conexao.consultar(QStringLiteral("select * from GREL_LAYOUTS where USUARIO is null or "
                                                       "USUARIO = '' or USUARIO = :U order by DESCRICAO"),
                                        {{QStringLiteral("U"), u}});
    std::vector<Layout> layouts;
    for (const db::Linha &l : r)
        layouts.push_back({int(l.inteiro(u"CODLAYOUT")), l.texto(u"DESCRICAO"),
                           int(l.inteiro(u"LINHASPAGINA")), int(l.inteiro(u"COLUNASPAGINA")),
                           l.texto(u"USUARIO").trimmed()});
    return layouts;
}

std::vector<LinhaParametroLayout> FParametrosLayout(db::Conexao &conexao, int codLayout)
{
    std::vector<LinhaParametroLayout> linhas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_PARAM where CODLAYOUT = :C order by SEQUENCIA"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}}))
        linhas.push_back({l.texto(u"PARAMETRO").trimmed(), l.texto(u"TIPOPARAM"),
                          l.nulo(u"TAMANHO") ? QString() : l.texto(u"TAMANHO"), l.texto(u"DESCRICAO"),
                          l.texto(u"TABELALOOKUP"), l.texto(u"CHAVELOOKUP"), l.texto(u"CAMPOLISTAGEM")});
    return linhas;
}

std::vector<ConsultaLayout> FConsultasLayout(db::Conexao &conexao, int codLayout)
{
    std::vector<ConsultaLayout> consultas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_QUERIES where CODLAYOUT = :C order by ABREVQUERY"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}}))
        consultas.push_back({l.texto(u"ABREVQUERY").trimmed(), int(l.inteiro(u"CODQUERY"))});
    return consultas;
}

std::vector<consultas::LinhaFiltro> FFiltrosLayout(db::Conexao &conexao, int codLayout,
                                                   const QString &abrevQuery)
{
    std::vector<consultas::LinhaFiltro> linhas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_FILTROS where CODLAYOUT = :C order by CODFILTRO"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}})) {
        if (l.texto(u"ABREVQUERY").trimmed().compare(abrevQuery.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        consultas::LinhaFiltro f;
        f.codFiltro = int(l.inteiro(u"CODFILTRO"));
        f.ramo = int(l.inteiro(u"RAMO"));
        f.tipoRelacao = l.texto(u"TIPORELACAO").trimmed();
        f.campoTabela = l.texto(u"CAMPOTABELA");
        f.tipoFiltro = int(l.inteiro(u"TIPOFILTRO"));
        f.tipoParam1 = int(l.inteiro(u"TIPOPARAM1"));
        f.tipoParam2 = int(l.inteiro(u"TIPOPARAM2"));
        f.parametro1 = l.texto(u"PARAMETRO1");
        f.parametro2 = l.texto(u"PARAMETRO2");
        linhas.push_back(f);
    }
    return linhas;
}

bandas::DefinicaoBandas FBandasLayout(db::Conexao &conexao, int codLayout)
{
    bandas::DefinicaoBandas d;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_BANDAS where CODLAYOUT = :C order by CODBANDA"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}}))
        d.bandas.push_back({int(l.inteiro(u"CODBANDA")), int(l.inteiro(u"CODBANDAPAI")),
                            int(l.inteiro(u"TIPOBANDA")), l.texto(u"IMPRIME").trimmed(),
                            int(l.inteiro(u"ALTURABANDA")), int(l.inteiro(u"BORDASUP")),
                            int(l.inteiro(u"BORDAINF"))});
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_BANDAS_CAMPOS where CODLAYOUT = :C order by "
                            "CODBANDA, CODCAMPO"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}})) {
        bandas::LinhaCampoBanda c;
        c.codBanda = int(l.inteiro(u"CODBANDA"));
        c.abrevQuery = l.texto(u"ABREVQUERY").trimmed();
        c.campo = l.texto(u"CAMPO");
        c.operacao = l.texto(u"OPERACAO");
        c.tipo = l.texto(u"TIPO");
        c.mascara = l.texto(u"MASCARA");
        c.linha = int(l.inteiro(u"LINHA"));
        c.coluna = int(l.inteiro(u"COLUNA"));
        c.altura = int(l.inteiro(u"ALTURA"));
        c.largura = int(l.inteiro(u"LARGURA"));
        c.alinhamento = l.texto(u"ALINHAMENTO");
        d.campos.push_back(c);
    }
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("select * from GREL_LAYOUTS_BANDAS_AGRUP where CODLAYOUT = :C order by "
                            "CODBANDA, CODAGRUP"),
             {{QStringLiteral("C"), std::int64_t(codLayout)}}))
        d.agrupamentos.push_back({int(l.inteiro(u"CODBANDA")), l.texto(u"FORMULA")});
    return d;
}

} // namespace relatorios::execucao
