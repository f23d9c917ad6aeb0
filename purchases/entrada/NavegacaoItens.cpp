#include "purchases/entrada/NavegacaoItens.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"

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

shell::Recusa PageEntProdChange(db::Conexao &conexao, EntradaProdutos &e, PaginaEntrada nova)
{
    const PaginaEntrada antiga =
        nova == PaginaEntrada::Cabecalho ? PaginaEntrada::Itens : PaginaEntrada::Cabecalho;
    const auto volta = [&](const QString &texto, PaginaEntrada pagina, const char *foco) {
        e.pagina = pagina;
        e.foco = QString::fromLatin1(foco);
        return shell::Recusa::de(texto, QString::fromLatin1(foco));
    };
    if (nova == PaginaEntrada::LivrosFiscais)
        return {};
    const bool itemAberto = e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao;
    if (nova == PaginaEntrada::Cabecalho) {
        if (itemAberto)
            return volta(
                QStringLiteral("Existem movimentações não finalizadas na aba \"Itens\", favor finalizá-las "
                               "antes de acessar a aba \"Cabeçalho\"."),
                PaginaEntrada::Itens, "BtOkItens");
        if (!e.preenchido(QStringLiteral("NumeroNf"))) {
            e.PHabilitaOpcao();
            return {};
        }
        // Back from the items consulted: the saved header is looked at, and altered or deleted from here
        // as the user's level allows.
        if (e.modoItem == ModoTela::Consulta) {
            e.campo(QStringLiteral("BtOk")).habilitado = false;
            e.PCamposNaoEnabled(ParteCampos::Cabecalho);
            habilita(e, {"BtAnterior", "BtProximo"}, true);
            for (const BotaoModo &b : botoesModoEntrada())
                if (b.botao == shell::Botao::Alterar || b.botao == shell::Botao::Excluir)
                    e.campo(QString::fromLatin1(b.cabecalho)).habilitado = shell::FBotaoHabilitado(
                        maquinaEntrada(), shell::EstadoCadastro::ConsultaComRegistro, b.botao, e.nivel());
        }
        return {};
    }
    if (e.modoCab != ModoTela::Nenhum && !e.preenchido(QStringLiteral("NumeroNf")))
        return volta(QStringLiteral("Informar primeiro os dados do cabeçalho."), antiga, "NumeroNf");
    if (e.modoCab == ModoTela::Inclusao &&
        FMontaSqlNfEntrC(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("CodFornec")),
                         e.texto(QStringLiteral("NumeroNf")).toUpper())
            .vazio())
        return volta(
            QStringLiteral("Atenção!\rPara iniciar a inclusão dos itens desta nota fiscal\ré necessário "
                           "finalizar o cabeçalho.\rFavor verificar os dados do cabeçalho para finalizá-lo."),
            antiga, "BtOk");
    if (e.modoCab == ModoTela::Alteracao && e.campo(QStringLiteral("BtOk")).habilitado)
        return volta(QStringLiteral("Existem movimentações não finalizadas na aba \"Cabeçalho\", favor "
                                    "finalizá-las antes de acessar a aba \"Itens\"."),
                     antiga, "BtOk");
    return {};
}

bool FNavegaItens(db::Conexao &conexao, EntradaProdutos &e, bool proximo)
{
    const db::Resultado itens =
        FMontaSqlNfEntrI(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("NumeroNf")).toUpper(),
                         true, {}, {}, e.texto(QStringLiteral("CodFornec")));
    // The first row of each product, in the entry's order.
    std::vector<int> primeiras;
    for (int i = 0; i < itens.quantidade(); ++i)
        if (i == 0 || itens[i].texto(u"CODPROD") != itens[i - 1].texto(u"CODPROD"))
            primeiras.push_back(i);
    if (primeiras.empty())
        return false;
    const QString atual = FCodigoPreenchido(e.texto(QStringLiteral("CodProd")), 6);
    int k = -1;
    for (std::size_t i = 0; i < primeiras.size(); ++i)
        if (itens[primeiras[i]].texto(u"CODPROD").trimmed() == atual)
            k = int(i);
    const int n = int(primeiras.size());
    bool beep = n == 1;
    int proxima = k < 0 ? 0 : k + (proximo ? 1 : -1);
    if (proxima >= n || proxima < 0) {
        beep = true;
        proxima = proxima < 0 ? n - 1 : 0;
    }
    PMostraItem(e, conexao, itens, primeiras[std::size_t(proxima)]);
    return beep;
}

NavegacaoEntrada FNavegaEntradas(db::Conexao &conexao, EntradaProdutos &e, bool proximo)
{
    const QString empresa = FCodigoPreenchido(e.sessao().CodEmpresaAtual, 2);
    const auto entradas = conexao.consultar(
        QStringLiteral("SELECT CODFORNEC, NUMERONF FROM NFENTRC WHERE CODEMPRESA = :E ORDER BY DT_ENTRADA, "
                       "CODFORNEC, NUMERONF"),
        {{QStringLiteral("E"), empresa}});
    NavegacaoEntrada r;
    if (entradas.vazio()) {
        r.recusa = shell::Recusa::de(QString::fromUtf8(kMsgSemEntradasEmpresa) + e.sessao().CodEmpresaAtual +
                                     QStringLiteral("\"."));
        e.PHabilitaOpcao();
        return r;
    }
    const QString fornecedor = FCodigoPreenchido(e.texto(QStringLiteral("CodFornec")), 6);
    const QString numero = e.texto(QStringLiteral("NumeroNf")).toUpper();
    int atual = -1;
    for (int i = 0; i < entradas.quantidade(); ++i)
        if (entradas[i].texto(u"CODFORNEC").trimmed() == fornecedor &&
            entradas[i].texto(u"NUMERONF").trimmed() == numero)
            atual = i;
    const int n = entradas.quantidade();
    int proxima = atual < 0 ? 0 : atual + (proximo ? 1 : -1);
    if (proxima >= n || proxima < 0) {
        r.bipa = true;
        proxima = proxima < 0 ? n - 1 : 0;
    }
    const auto cab = FMontaSqlNfEntrC(conexao, empresa, entradas[proxima].texto(u"CODFORNEC").trimmed(),
                                      entradas[proxima].texto(u"NUMERONF").trimmed());
    if (!cab.vazio()) {
        r.recusa = PMOstraDados(e, conexao, cab.primeira());
        e.EntradaMostrada = true;
    }
    return r;
}

} // namespace compras
