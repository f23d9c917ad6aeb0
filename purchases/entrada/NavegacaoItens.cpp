#include "purchases/entrada/NavegacaoItens.h"

#include "purchases/entrada/LeituraEntrada.h"

namespace compras {

using shell::ModoTela;

namespace {

void habilita(EntradaProdutos &e, std::initializer_list<const char *> nomes, bool sim)
{
    for (const char *n : nomes)
        e.campo(QString::fromLatin1(n)).habilitado = sim;
}

void mostra(EntradaProdutos &e, std::initializer_list<const char *> nomes, bool sim)
{
    for (const char *n : nomes)
        e.campo(QString::fromLatin1(n)).visivel = sim;
}

} // namespace

void PPreparaBtInclItens(EntradaProdutos &e)
{
    habilita(e,
             {"BtOk", "BtCancelar", "BtOkItens", "BtCancelarItens", "BtAnterior", "BtProximo", "BtSerie",
              "BtTrocaSer", "btLote"},
             false);
    habilita(e, {"BtAnteriorItens", "BtProximoItens"}, true);
    e.ItemMostrado = false;
    mostra(e, {"BtAnterior", "BtProximo"}, false);
    mostra(e,
           {"BtSair", "BtLista", "BtOk", "BtCancelar", "BtOkItens", "BtCancelarItens", "BtInc", "BtIncItens",
            "BtAlt", "BtAltItens", "BtExc", "BtExcItens", "BtExibirItens", "BtCons", "BtPesq",
            "BtConfigurar"},
           true);
}

ResultadoOpcaoEntrada PVoltaConsItens(db::Conexao &conexao, EntradaProdutos &e, const QString &codProd)
{
    e.status = QStringLiteral("Consulta de Itens");
    e.modoItem = ModoTela::Consulta;
    e.campo(QStringLiteral("btLote")).habilitado = true;
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString numero = e.texto(QStringLiteral("NumeroNf")).toUpper();
    const QString fornecedor = e.texto(QStringLiteral("CodFornec"));
    db::Resultado itens = FMontaSqlNfEntrI(conexao, empresa, numero, true, {}, codProd, fornecedor);
    if (itens.vazio() && !codProd.trimmed().isEmpty())
        itens = FMontaSqlNfEntrI(conexao, empresa, numero, true, {}, {}, fornecedor);
    if (itens.vazio()) {
        if (e.modoCab == ModoTela::Consulta)
            return {};
        e.PCamposLimpa(ParteCampos::Item);
        e.ItemMostrado = false;
        PPreparaBtInclItens(e);
        if (!shell::FNivelPermiteBotao(e.nivel(), shell::Botao::Incluir))
            return {};
        e.modoItem = ModoTela::Inclusao;
        return e.PExecutaOpcaoItens();
    }
    habilita(e, {"BtOkItens", "BtCancelarItens", "btLote"}, false);
    mostra(e, {"BtIncItens", "BtAltItens", "BtExcItens", "BtAnteriorItens", "BtProximoItens"}, true);
    habilita(e, {"BtIncItens", "BtAltItens", "BtExcItens", "BtAnteriorItens", "BtProximoItens"}, true);
    const QString &nivel = e.nivel();
    if (nivel == QLatin1String("1"))
        habilita(e, {"BtIncItens", "BtAltItens"}, false);
    if (nivel == QLatin1String("1") || nivel == QLatin1String("2"))
        habilita(e, {"BtExcItens"}, false);
    habilita(e, {"BtSair", "BtExibirItens"}, true);
    e.PCamposVisiveis();
    e.PCamposNaoEnabled(ParteCampos::Item);
    PMostraItem(e, conexao, itens, 0);
    mostra(e,
           {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "BtConfigurar", "BtCancelar"},
           true);
    e.listaEntradasVisivel = false;
    e.PCamposNaoEnabled(ParteCampos::Cabecalho);
    e.pagina = PaginaEntrada::Itens;
    e.foco = QStringLiteral("BtIncItens");
    return {};
}

ResultadoOpcaoEntrada PDepoisDeGravarCabecalho(db::Conexao &conexao, EntradaProdutos &e)
{
    if (e.modoCab == ModoTela::Exclusao) {
        e.PHabilitaOpcao();
        return {};
    }
    e.pagina = PaginaEntrada::Itens;
    PPreparaBtInclItens(e);
    e.PCamposNaoEnabled(ParteCampos::Cabecalho);
    const auto cab =
        FMontaSqlNfEntrC(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("CodFornec")),
                         e.texto(QStringLiteral("NumeroNf")).toUpper());
    if (cab.vazio())
        return {};
    e.registroEntrada.clear();
    const db::Linha &l = cab.primeira();
    for (int i = 0; i < l.quantidade(); ++i)
        e.registroEntrada.insert(l.colunas().nomes().at(i), db::paraTexto(l.valor(i)).trimmed());
    e.EntradaMostrada = true;
    return PVoltaConsItens(conexao, e, {});
}

} // namespace compras
