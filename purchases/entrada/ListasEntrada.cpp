#include "ListasEntrada.h"

#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"

namespace compras {

namespace {

std::vector<ItemListaEntrada> dePesquisa(db::Conexao &conexao, const shell::PesquisaCampo &p)
{
    std::vector<ItemListaEntrada> v;
    for (const auto &[codigo, nome] : shell::linhasDaPesquisa(conexao, p))
        v.push_back({codigo, nome});
    return v;
}

std::vector<ItemListaEntrada> deConsulta(db::Conexao &conexao, const QString &sql)
{
    const db::Resultado r = conexao.consultar(sql);
    std::vector<ItemListaEntrada> v;
    for (int i = 0; i < r.quantidade(); ++i)
        v.push_back({r[i].texto(u"CODIGO").trimmed(), r[i].texto(u"DESCRICAO").trimmed()});
    return v;
}

} // namespace

const std::vector<std::pair<QString, QString>> &listasEntrada()
{
    static const std::vector<std::pair<QString, QString>> l{
        {QStringLiteral("MostraOperacao"), QStringLiteral("CodOper")},
        {QStringLiteral("MostraPrazo"), QStringLiteral("CodPrazo")},
        {QStringLiteral("MostraContaCxa"), QStringLiteral("ContaCxa")},
        {QStringLiteral("MostraTipoDocto"), QStringLiteral("TipoDocto")},
        {QStringLiteral("MostraEmpresa"), QStringLiteral("CodEmpresa")},
        {QStringLiteral("MostraCentroCusto"), QStringLiteral("CentroCusto")},
        {QStringLiteral("MostraTipoFrete"), QStringLiteral("CifFob")},
        {QStringLiteral("MostraSitFrete"), QStringLiteral("SitFreteConhec")},
    };
    return l;
}

QString FCampoDaLista(const QString &lista)
{
    for (const auto &[l, campo] : listasEntrada())
        if (l == lista)
            return campo;
    return {};
}

const std::vector<ListaConhecimentoOC> &listasConhecimentoOC()
{
    static const std::vector<ListaConhecimentoOC> l{
        {QStringLiteral("MostraTipoFreteOC"), QStringLiteral("CifFobOC"), QStringLiteral("MostraTipoFrete")},
        {QStringLiteral("MostraSitFreteOc"), QStringLiteral("SitFreteConhecOC"),
         QStringLiteral("MostraSitFrete")},
        {QStringLiteral("MostraContaCxaOC"), QStringLiteral("ContaCxaOC"), QStringLiteral("MostraContaCxa")},
        {QStringLiteral("MostraCentroCustoOC"), QStringLiteral("CentroCustoOC"),
         QStringLiteral("MostraCentroCusto")},
    };
    return l;
}

std::vector<ItemListaEntrada> FItensListaEntrada(db::Conexao &conexao, const EntradaProdutos &e,
                                                 const QString &lista)
{
    if (lista == QLatin1String("MostraOperacao")) {
        std::vector<ItemListaEntrada> v;
        for (const OperacaoEntrada &o : e.parametros().operacoes)
            v.push_back({o.coluna("CODOPER"), o.coluna("DESCRICAO")});
        return v;
    }
    if (lista == QLatin1String("MostraPrazo"))
        return dePesquisa(conexao, cadastros::pesquisaCondicoes());
    if (lista == QLatin1String("MostraTipoDocto"))
        return dePesquisa(conexao, cadastros::pesquisaTiposDocumento());
    if (lista == QLatin1String("MostraEmpresa"))
        return dePesquisa(conexao, shell::pesquisaFiliais());
    if (lista == QLatin1String("MostraContaCxa"))
        return deConsulta(conexao,
                          e.parametros().contasDebCredEntProd
                              ? QStringLiteral("SELECT CONTACX AS CODIGO, DESCRICAO FROM PCONTAS "
                                               "WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 ORDER BY DESCRICAO")
                              : QStringLiteral("SELECT CONTACX AS CODIGO, DESCRICAO FROM PCONTAS "
                                               "WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 AND DC = 'D' "
                                               "ORDER BY DESCRICAO"));
    if (lista == QLatin1String("MostraCentroCusto"))
        return deConsulta(conexao, QStringLiteral("SELECT CENTROCUSTO AS CODIGO, DESCRICAO FROM CENTROCUSTO "
                                                  "ORDER BY DESCRICAO"));
    if (lista == QLatin1String("MostraTipoFrete"))
        return {{QStringLiteral("C"), QStringLiteral("CIF")}, {QStringLiteral("F"), QStringLiteral("FOB")}};
    if (lista == QLatin1String("MostraSitFrete"))
        return {{QStringLiteral("3"), QStringLiteral("Outras")},
                {QStringLiteral("2"), QStringLiteral("Isento")}};
    return {};
}

} // namespace compras
