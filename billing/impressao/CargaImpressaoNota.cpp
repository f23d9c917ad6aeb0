#include "billing/impressao/CargaImpressaoNota.h"

#include "billing/faturamento/EstoqueFatura.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/impressao/LeituraDocumentos.h"
#include "orders/Pedidos.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/SeriesLotes.h"
#include "stock/RelKardex.h"

namespace faturamento {

namespace {

const QString kNotasDoPedido = QStringLiteral(
    "SELECT N.%1 FROM NFSAIDC N WHERE N.CODEMPRESA = :PCODEMPRESA AND N.TIPOPEDIDO = '51' AND N.CODPEDIDO = "
    ":PCODPEDIDO AND (N.CANCELADO IS NULL OR N.CANCELADO <> 'S')");

} // namespace

void PCompletaItemImpressao(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &tpOperacao, ItemImpressao &item)
{
    const QString cod = FTextoColuna(item.item, u"CODPROD").trimmed();
    const TextoPermuta permuta = FRetPermuta(conexao, codEmpresa, codPedido, cod);
    item.permuta = permuta.texto;
    item.valorPermuta = permuta.valor;
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = codEmpresa;
    item.lotesSimples = shell::PMontaTextoLotes(conexao, sessao, codPedido, cod, tpOperacao, true, 2, true)
                            .join(QStringLiteral(" / "));
    item.lotesQuantidade =
        shell::PMontaTextoLotes(conexao, sessao, codPedido, cod, tpOperacao, true, 2, false)
            .join(QStringLiteral(" / "));
    item.linhasLotes = shell::PMontaTextoLotes(conexao, sessao, codPedido, cod, tpOperacao, false, 2, true);
    item.grade = estoque::FImprimeGrade(conexao, cod, FTextoColuna(item.item, u"CODGRADE"));
    // "Embalagem Várias Un" names the item's unit only when it is not the product's own.
    const QString unidade = FTextoColuna(item.item, u"UNIDADESAIDA").trimmed();
    if (!unidade.isEmpty() && item.produto &&
        unidade != FTextoColuna(*item.produto, u"UNIDADESAIDA").trimmed()) {
        const db::Resultado u =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM UNIDADES WHERE UNIDADE = :PUNIDADE"),
                              {{QStringLiteral("PUNIDADE"), unidade}});
        item.descricaoUnidade = u.vazio() ? QString() : u.primeira().texto(u"DESCRICAO").trimmed();
    }
}

QString FTextoGrupoEntregaFutura(const QString &grupoNF, const std::optional<QString> &subgrupo,
                                 const std::optional<std::pair<QString, QString>> &divisoes)
{
    QString t = grupoNF.trimmed();
    if (subgrupo)
        t += QStringLiteral(" - ") + subgrupo->trimmed();
    if (divisoes)
        t += QStringLiteral(" - ") + divisoes->first.trimmed() + QStringLiteral("/") +
             divisoes->second.trimmed();
    return t;
}

QString FCarregaTextoGrupoEntregaFutura(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT G.DESCRICAONF, S.DESCRICAO AS SUBGRUPO, P.GRADE FROM PRODUTO P LEFT JOIN GRUPROD "
            "G ON G.CODGRUPO = P.CODGRUPO LEFT JOIN SUBGRUP S ON S.CODGRUPO = P.CODGRUPO AND "
            "S.CODSUBGRUPO = P.CODSUBGRUPO WHERE P.CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    std::optional<QString> subgrupo;
    if (!l.nulo(u"SUBGRUPO"))
        subgrupo = l.texto(u"SUBGRUPO");
    std::optional<std::pair<QString, QString>> divisoes;
    if (!l.nulo(u"GRADE") && l.inteiro(u"GRADE") == 3) {
        const auto divisao = [&](int tipo, const QString &cod) {
            const db::Resultado d = conexao.consultar(
                QStringLiteral(
                    "SELECT DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :PTIPO AND CODSUBGRADE = "
                    ":PCOD"),
                {{QStringLiteral("PTIPO"), tipo}, {QStringLiteral("PCOD"), cod}});
            return d.vazio() ? QString() : d.primeira().texto(u"DESCSUBGRADE");
        };
        divisoes = std::pair(divisao(1, codGrade.left(2)), divisao(2, codGrade.mid(2, 2)));
    }
    return FTextoGrupoEntregaFutura(l.texto(u"DESCRICAONF"), subgrupo, divisoes);
}

std::vector<db::Linha> FClienteDoPedido(db::Conexao &conexao, const ParametrosLeitura &pedido)
{
    return FLinhasLeitura(conexao,
                          QStringLiteral("SELECT C.* FROM CLIENTE C") + kJuncaoDoPedido +
                              QStringLiteral(" WHERE C.CODCLIENTE = P.CODCLIENTE"),
                          pedido);
}

std::vector<db::Linha> FOperacaoDoPedido(db::Conexao &conexao, const ParametrosLeitura &pedido)
{
    return FLinhasLeitura(conexao,
                          QStringLiteral("SELECT O.* FROM CDOPERC O") + kJuncaoDoPedido +
                              QStringLiteral(" WHERE O.CODOPER = P.CODOPER"),
                          pedido);
}

// The client's own code and description of a product (PRODCLIENTE): the client's row, else its
// class's ("CLCLI" + the class); none leaves the product's own.
void PLocalizaProdCliente(db::Conexao &conexao, const QString &codProd, const QString &codCliente,
                          const QString &codClasCli, ItemImpressao &item)
{
    for (const QString &chave : {codCliente, QStringLiteral("CLCLI") + codClasCli}) {
        if (chave.trimmed().isEmpty() || chave == u"CLCLI")
            continue;
        const db::Resultado r = conexao.consultar(
            QStringLiteral(
                "SELECT REFERENCIA_NO_CLIENTE, DESCRICAO_NO_CLIENTE FROM PRODCLIENTE WHERE CODPROD = "
                ":PCODPROD AND CODCLIENTE_STATUS = :PSTATUS"),
            {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PSTATUS"), chave}});
        if (r.vazio())
            continue;
        item.referenciaCliente = r.primeira().texto(u"REFERENCIA_NO_CLIENTE").trimmed();
        item.descricaoCliente = r.primeira().texto(u"DESCRICAO_NO_CLIENTE").trimmed();
        return;
    }
}

DadosImpressaoNota FCarregaImpressaoNota(db::Conexao &conexao, const PedidoParaImprimir &pedido)
{
    DadosImpressaoNota d;
    d.layout = FLeLayout(conexao, pedido.tabelaLayout, pedido.codEmpresa, pedido.serieLayout);
    d.layoutServicos = FLeLayout(conexao, QStringLiteral("TABULASERVICO"));
    d.dataMovimento = pedido.dataMovimento;
    d.descontoVlr = pedido.descontoVlr;
    d.descontoPerc = pedido.descontoPerc;
    d.descRec = pedido.descRec;
    d.geraReceberPorNota = pedido.geraReceberPorNota;
    d.textoObservacao = pedido.textoObservacao;
    d.linhasObservacao = pedido.linhasObservacao;
    d.colunaObservacao = pedido.colunaObservacao;
    d.linhasAdicionais = pedido.linhasAdicionais;
    d.notaComplemento = pedido.notaComplemento;
    d.calculaBaseIcmsImportacao = pedido.calculaBaseIcmsImportacao;
    d.varianteFormularioTotalNota = pedido.varianteFormularioTotalNota;
    for (const shell::Parcela &v : pedido.vencimentosSemReceber)
        d.vencimentosSemReceber.push_back({v.codDocto, v.vencimento, v.valor, Decimal()});

    const ParametrosLeitura p{{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                              {QStringLiteral("PCODPEDIDO"), pedido.codPedido},
                              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("51") + pedido.codPedido}};
    auto &t = d.tabelas;
    const pedidos::ChavePedido chave{pedido.codEmpresa, QStringLiteral("51"), pedido.codPedido};
    t[QStringLiteral("PEDIDOC")] = FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, chave));
    t[QStringLiteral("PEDIDOI")] = FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Itens, chave));
    t[QStringLiteral("CLIENTE")] = FClienteDoPedido(conexao, p);
    t[QStringLiteral("CDOPERC")] = FOperacaoDoPedido(conexao, p);
    t[QStringLiteral("CIDADES")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT D.* FROM CIDADES D WHERE D.CODCIDADE IN (SELECT C.CODCIDADE FROM CLIENTE C") +
            kJuncaoDoPedido +
            QStringLiteral(" WHERE C.CODCLIENTE = P.CODCLIENTE) OR D.CODCIDADE IN (SELECT C.CODCIDADEENT "
                           "FROM CLIENTE C") +
            kJuncaoDoPedido +
            QStringLiteral(
                " WHERE C.CODCLIENTE = P.CODCLIENTE) OR D.CODCIDADE IN (SELECT C.CODCIDADECOB FROM "
                "CLIENTE C") +
            kJuncaoDoPedido +
            QStringLiteral(" WHERE C.CODCLIENTE = P.CODCLIENTE) OR D.CODCIDADE IN (SELECT T.CODCIDADE FROM "
                           "TRANSPT T WHERE T.CODTRANSPT IN (") +
            kNotasDoPedido.arg(QStringLiteral("CODTRANSPT")) +
            QStringLiteral(")) OR D.CODCIDADE IN (SELECT F.CODCIDADE FROM FILIAIS F WHERE F.CODEMPRESA = "
                           ":PCODEMPRESA)"),
        p);
    t[QStringLiteral("CONDPAG")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT C.* FROM CONDPAG C WHERE C.CODPRAZO IN (") +
            kNotasDoPedido.arg(QStringLiteral("CODPRAZO")) +
            QStringLiteral(
                ") OR C.CODPRAZO IN (SELECT P.CODPRAZO FROM PEDIDOC P WHERE P.CODEMPRESA = :PCODEMPRESA AND "
                "P.TIPOPEDIDO = '51' AND P.CODPEDIDO = :PCODPEDIDO)"),
        p);
    t[QStringLiteral("TRANSPT")] =
        FLinhasLeitura(conexao,
                       QStringLiteral("SELECT T.* FROM TRANSPT T WHERE T.CODTRANSPT IN (") +
                           kNotasDoPedido.arg(QStringLiteral("CODTRANSPT")) + QStringLiteral(")"),
                       p);
    t[QStringLiteral("TRANSPNF")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT T.* FROM TRANSPNF T WHERE T.CODEMPRESA = :PCODEMPRESA AND T.NUMNF IN (") +
            kNotasDoPedido.arg(QStringLiteral("NUMNF")) + QStringLiteral(")"),
        p);
    t[QStringLiteral("ORCCABE")] =
        FLinhasLeitura(conexao,
                       QStringLiteral("SELECT O.* FROM ORCCABE O") + kJuncaoDoPedido +
                           QStringLiteral(" WHERE O.CODEMPRESA = P.CODEMPRESAORC AND O.CODORC = P.CODORC"),
                       p);
    t[QStringLiteral("PRETERC")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT * FROM PRETERC WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG"),
        p);
    t[QStringLiteral("PARAFAT")] = FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PARAFAT"), {});
    // The entry's other rows a layout may name: the parameters, the branch (the invoicing's first, the
    // others for a key), the sellers and sale type of the order, the states, units and currencies, the
    // free descriptions.
    for (const char *parametros : {"PARACAD", "PARANF", "PARATLM"})
        t[QString::fromLatin1(parametros)] =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(parametros), {});
    t[QStringLiteral("FILIAIS")] = FLinhasLeitura(
        conexao,
        QStringLiteral(
            "SELECT F.* FROM FILIAIS F ORDER BY CASE WHEN F.CODEMPRESA = :PCODEMPRESA THEN 0 ELSE 1 "
            "END, F.CODEMPRESA"),
        p);
    t[QStringLiteral("VENDEND")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT V.* FROM VENDEND V") + kJuncaoDoPedido +
            QStringLiteral(" WHERE V.CODVENDEDOR = P.CODVENDEDOR OR V.CODVENDEDOR = P.CODVENDEDOR2 ORDER BY "
                           "CASE WHEN V.CODVENDEDOR = P.CODVENDEDOR THEN 0 ELSE 1 END"),
        p);
    t[QStringLiteral("TIPOVENDA")] =
        FLinhasLeitura(conexao,
                       QStringLiteral("SELECT T.* FROM TIPOVENDA T") + kJuncaoDoPedido +
                           QStringLiteral(" WHERE T.CODTVENDA = P.CODTVENDA"),
                       p);
    t[QStringLiteral("ESTADOS")] =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM ESTADOS ORDER BY ESTADO"), {});
    t[QStringLiteral("UNIDADES")] =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM UNIDADES ORDER BY UNIDADE"), {});
    t[QStringLiteral("IDENMOE")] =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM IDENMOE ORDER BY CODMOEDA"), {});
    t[QStringLiteral("PRDNCAD")] =
        FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, chave));

    if (!t[QStringLiteral("PARAFAT")].empty()) {
        const db::Linha &pf = t[QStringLiteral("PARAFAT")].front();
        d.descFinancNF = FTextoColuna(pf, u"DESCFINANCNF").trimmed() == QLatin1String("S");
        d.usaIcmLucro = FTextoColuna(pf, u"USARICMLUCROPRODUTO").trimmed() == QLatin1String("S");
        d.usaAnvisa = FTextoColuna(pf, u"USAANVISA").trimmed() == QLatin1String("S");
    }
    d.controleEntregaFutura =
        shell::FValorParametro(conexao, "PARATLM", "CONTROLEENTREGAFUTURA").trimmed() == QLatin1String("S");
    const std::vector<db::Linha> paracad =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PARACAD"), {});
    if (!paracad.empty())
        d.subsTribSaida = FTextoColuna(paracad.front(), u"SUBSTRIBSAIDA").trimmed() == QLatin1String("S");
    const QString tpOperacao =
        t[QStringLiteral("CDOPERC")].empty()
            ? QString()
            : FTextoColuna(t[QStringLiteral("CDOPERC")].front(), u"TPOPERACAO").trimmed();
    if (!t[QStringLiteral("CDOPERC")].empty())
        d.usaSusNF =
            FTextoColuna(t[QStringLiteral("CDOPERC")].front(), u"USASUSNF").trimmed() == QLatin1String("S");

    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC WHERE "
                            "CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG ORDER BY "
                            "DT_VENCIMENTO"),
             {{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("51") + pedido.codPedido}}))
        d.titulos.push_back({l.texto(u"CODDOCTO").trimmed(), l.data(u"DT_VENCIMENTO"),
                             l.decimal(u"VALORDOCTO"), l.decimal(u"VALORDESC")});
    if (const db::Linha *orc =
            t[QStringLiteral("ORCCABE")].empty() ? nullptr : &t[QStringLiteral("ORCCABE")].front()) {
        const std::vector<db::Linha> paraorc =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PARAORC"), {});
        if (!paraorc.empty() &&
            !FTextoColuna(paraorc.front(), u"PRAZOPRIORIDADEPARCAVULSA").trimmed().isEmpty()) {
            std::vector<std::pair<QString, Decimal>> parcelas;
            for (int n = 1; n <= 6; ++n) {
                const QString sufixo = QStringLiteral("0%1").arg(n);
                parcelas.push_back({FTextoColuna(*orc, QString(QStringLiteral("VENCPARC") + sufixo)),
                                    FNumeroColuna(*orc, QString(QStringLiteral("VLRPARC") + sufixo))});
            }
            d.parcelasAvulsas = parcelas;
        }
    }

    std::map<QString, DescricaoPrdNCad> descricoes;
    std::map<QString, QString> referencias;
    for (const db::Linha &l : pedidos::FLeColunas(
             conexao, pedidos::Tabela::NaoCadastrados,
             {pedido.codEmpresa, QStringLiteral("51"), pedido.codPedido},
             {QStringLiteral("CODPROD"), QStringLiteral("LINHA1"), QStringLiteral("LINHA2"),
              QStringLiteral("LINHA3"), QStringLiteral("DESCLIVRE"), QStringLiteral("REFERENCIANOVA")})) {
        DescricaoPrdNCad x{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3"), std::nullopt};
        if (!l.nulo(u"DESCLIVRE"))
            x.descLivre = l.texto(u"DESCLIVRE");
        descricoes[l.texto(u"CODPROD").trimmed()] = x;
        referencias[l.texto(u"CODPROD").trimmed()] = l.texto(u"REFERENCIANOVA");
    }

    const cadastros::LinhaLayout *series = FLinhaLayout(d.layout, QStringLiteral("Número de Séries"));
    ContextoSeries contexto{
        pedido.codEmpresa,
        pedido.codPedido,
        tpOperacao,
        pedido.devVenda,
        series && FMarcada(series->selecionadoImpresso),
        !t[QStringLiteral("PARAFAT")].empty() &&
            FTextoColuna(t[QStringLiteral("PARAFAT")].front(), u"CONTROLESERIE").trimmed() ==
                QLatin1String("S")};

    // The client's own product codes, where the products area keeps them.
    const bool comProdCliente =
        shell::FExisteCampo(conexao, QStringLiteral("PRODCLIENTE"), QStringLiteral("CODPROD"));
    const std::vector<db::Linha> &clientes = t[QStringLiteral("CLIENTE")];
    const QString codCliente =
        clientes.empty() ? QString() : FTextoColuna(clientes.front(), u"CODCLIENTE").trimmed();
    const QString codClasCli =
        clientes.empty() ? QString() : FTextoColuna(clientes.front(), u"CODCLASCLI").trimmed();

    for (const db::Linha &c : conexao.consultarComPresentes(
             QStringLiteral(
                 "SELECT * FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '51' AND CODPEDIDO "
                 "= :PCODPEDIDO AND (CANCELADO IS NULL OR CANCELADO <> 'S') ORDER BY NUMNF"),
             p)) {
        NotaImpressao nota;
        nota.nfsaidc = c;
        const ParametrosLeitura pn{{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                                   {QStringLiteral("PNUMNF"), c.texto(u"NUMNF")},
                                   {QStringLiteral("PSERIE"), c.texto(u"SERIE")}};
        std::map<QString, db::Linha> produtos;
        for (const db::Linha &pr : conexao.consultarComPresentes(
                 QStringLiteral(
                     "SELECT P.* FROM PRODUTO P WHERE P.CODPROD IN (SELECT I.CODPROD FROM NFSAIDI I WHERE "
                     "I.CODEMPRESA = :PCODEMPRESA AND I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE)"),
                 pn))
            produtos.emplace(pr.texto(u"CODPROD").trimmed(), pr);
        for (const db::Linha &i : conexao.consultarComPresentes(
                 QStringLiteral(
                     "SELECT * FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = "
                     ":PSERIE"),
                 pn)) {
            ItemImpressao item;
            item.item = i;
            const QString cod = i.texto(u"CODPROD").trimmed();
            if (const auto x = produtos.find(cod); x != produtos.end())
                item.produto = x->second;
            if (const auto x = descricoes.find(cod); x != descricoes.end()) {
                item.prdNCad = x->second;
                item.referenciaNova = referencias[cod];
            }
            item.series = FRetSeries(conexao, contexto, cod);
            if (comProdCliente)
                PLocalizaProdCliente(conexao, cod, codCliente, codClasCli, item);
            PCompletaItemImpressao(conexao, pedido.codEmpresa, pedido.codPedido, tpOperacao, item);
            if (d.controleEntregaFutura)
                item.textoGrupo = FCarregaTextoGrupoEntregaFutura(
                    conexao, cod, FTextoColuna(item.item, u"CODGRADE").trimmed());
            nota.itens.push_back(std::move(item));
        }
        d.notas.push_back(std::move(nota));
    }
    return d;
}

} // namespace faturamento

namespace faturamento {

namespace {

ParametrosLeitura parametrosNota(const db::Linha &nf)
{
    return {{QStringLiteral("PCODEMPRESA"), FTextoColuna(nf, u"CODEMPRESA")},
            {QStringLiteral("PNUMNF"), FTextoColuna(nf, u"NUMNF")},
            {QStringLiteral("PSERIE"), FTextoColuna(nf, u"SERIE")}};
}

// The orders an invoice covers (NFEPEDI), read through the orders' face.
std::vector<pedidos::ChavePedido> pedidosDaNota(db::Conexao &conexao, const ParametrosLeitura &nota)
{
    std::vector<pedidos::ChavePedido> v;
    for (const db::Linha &l : FLinhasLeitura(
             conexao,
             QStringLiteral("SELECT CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = "
                            ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE ORDER BY CODPEDIDO"),
             nota))
        v.push_back({FTextoColuna(l, u"CODEMPRESAPEDIDO"), FTextoColuna(l, u"TIPOPEDIDO"),
                     FTextoColuna(l, u"CODPEDIDO")});
    return v;
}

} // namespace

DadosImpressaoNota FCarregaImpressaoVariosPedidos(db::Conexao &conexao, const NotasVariosPedidos &run)
{
    DadosImpressaoNota d;
    d.variosPedidos = true;
    d.layout = FLeLayout(conexao, QStringLiteral("TABULANF"));
    d.layoutServicos = FLeLayout(conexao, QStringLiteral("TABULASERVICO"));
    d.dataMovimento = run.dataMovimento;
    d.descontoPerc = run.descontoPerc;
    d.tipoArredondamento = run.tipoArredondamento;
    const MemosImpressao memos =
        PCarregaMemos(d.layout, run.observacao, run.dadosAdic, run.pedidosNaObservacao);
    d.textoObservacao = memos.textoObservacao;
    d.linhasObservacao = memos.linhasObservacao;
    d.colunaObservacao = memos.colunaObservacao;
    for (const QString &l : memos.linhasAdicionais)
        d.linhasAdicionais << l;

    const ParametrosLeitura faixa{{QStringLiteral("PCODEMPRESA"), run.codEmpresa},
                                  {QStringLiteral("PNUMNFINICIAL"), run.numeroInicial},
                                  {QStringLiteral("PNUMNFFINAL"), run.numeroFinal},
                                  {QStringLiteral("PSERIE"), run.serie}};
    for (const db::Linha &nf : FLinhasLeitura(
             conexao,
             QStringLiteral(
                 "SELECT * FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF >= :PNUMNFINICIAL AND "
                 "NUMNF <= :PNUMNFFINAL AND SERIE = :PSERIE ORDER BY NUMNF"),
             faixa)) {
        NotaImpressao nota;
        nota.nfsaidc = nf;
        const ParametrosLeitura p = parametrosNota(nf);
        for (const db::Linha &i : FLinhasLeitura(
                 conexao,
                 QStringLiteral(
                     "SELECT * FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                     "SERIE = :PSERIE"),
                 p)) {
            ItemImpressao item;
            item.item = i;
            const QString codProd = FTextoColuna(i, u"CODPROD").trimmed();
            const std::vector<db::Linha> produto =
                FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                               {{QStringLiteral("PCODPROD"), codProd}});
            if (!produto.empty())
                item.produto = produto.front();
            const QString codGrade = FTextoColuna(i, u"CODGRADE").trimmed();
            for (const NotasVariosPedidos::Textos &t : run.textos)
                if (t.codProd.trimmed() == codProd && t.codGrade.trimmed() == codGrade) {
                    item.series = t.series;
                    item.permuta = t.permutas;
                    break;
                }
            nota.itens.push_back(std::move(item));
        }
        // The sums of the linked orders' items by the product's kind (an item of no registered
        // product is neither).
        SomasPedidos somas;
        std::map<QString, QString> tipos;
        for (const pedidos::ChavePedido &k : pedidosDaNota(conexao, p))
            for (const db::Linha &i : FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Itens, k))) {
                const QString cod = FTextoColuna(i, u"CODPROD").trimmed();
                if (!tipos.count(cod)) {
                    const std::vector<db::Linha> pr = FLinhasLeitura(
                        conexao, QStringLiteral("SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                        {{QStringLiteral("PCODPROD"), cod}});
                    tipos[cod] =
                        pr.empty() ? QString() : FTextoColuna(pr.front(), u"TIPOPROD").trimmed() + u'|';
                }
                const QString tipo = tipos[cod];
                if (tipo.isEmpty())
                    continue;
                const Decimal q = FNumeroColuna(i, u"QUANTIDADE");
                const bool servico = tipo == QLatin1String("S|");
                (servico ? somas.descServico : somas.descVenda) += q * FNumeroColuna(i, u"DESCONTOVLR");
                (servico ? somas.vlrServico : somas.vlrVenda) += q * FNumeroColuna(i, u"PRECOUNIT");
            }
        d.somasPedidos[FTextoColuna(nf, u"NUMNF").trimmed()] = somas;
        d.notas.push_back(std::move(nota));
    }

    auto &t = d.tabelas;
    if (!d.notas.empty()) {
        const db::Linha &primeira = d.notas.front().nfsaidc;
        const ParametrosLeitura p = parametrosNota(primeira);
        const ParametrosLeitura cliente{
            {QStringLiteral("PCODCLIENTE"), FTextoColuna(primeira, u"CODCLIENTE")}};
        t[QStringLiteral("CLIENTE")] = FLinhasLeitura(
            conexao, QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"), cliente);
        t[QStringLiteral("CDOPERC")] =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM CDOPERC WHERE CODOPER = :PCODOPER"),
                           {{QStringLiteral("PCODOPER"), FTextoColuna(primeira, u"CODOPER")}});
        t[QStringLiteral("CONDPAG")] =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :PCODPRAZO"),
                           {{QStringLiteral("PCODPRAZO"), FTextoColuna(primeira, u"CODPRAZO")}});
        t[QStringLiteral("TRANSPT")] =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM TRANSPT WHERE CODTRANSPT = :PCODTRANSPT"),
                           {{QStringLiteral("PCODTRANSPT"), FTextoColuna(primeira, u"CODTRANSPT")}});
        t[QStringLiteral("CIDADES")] = FLinhasLeitura(
            conexao,
            QStringLiteral(
                "SELECT D.* FROM CIDADES D WHERE D.CODCIDADE IN (SELECT C.CODCIDADE FROM CLIENTE C WHERE "
                "C.CODCLIENTE = :PCODCLIENTE) OR D.CODCIDADE IN (SELECT C.CODCIDADEENT FROM CLIENTE C "
                "WHERE C.CODCLIENTE = :PCODCLIENTE) OR D.CODCIDADE IN (SELECT C.CODCIDADECOB FROM "
                "CLIENTE C WHERE C.CODCLIENTE = :PCODCLIENTE)"),
            cliente);
        // The orders the invoice covers, by NFEPEDI: their headers and items.
        for (const pedidos::ChavePedido &k : pedidosDaNota(conexao, p)) {
            for (const db::Linha &l : FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, k)))
                t[QStringLiteral("PEDIDOC")].push_back(l);
            for (const db::Linha &l : FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Itens, k)))
                t[QStringLiteral("PEDIDOI")].push_back(l);
        }
    }
    t[QStringLiteral("FILIAIS")] =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                       {{QStringLiteral("PCODEMPRESA"), run.codEmpresa}});
    for (const char *parametros : {"PARAFAT", "PARATLM"})
        t[QString::fromLatin1(parametros)] =
            FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(parametros), {});
    const std::vector<db::Linha> paracad =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PARACAD"), {});
    d.subsTribSaida = !paracad.empty() && FTextoColuna(paracad.front(), u"SUBSTRIBSAIDA").trimmed() == u"S";

    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT FIRST 10 CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC WHERE "
                 "CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG"),
             {{QStringLiteral("PCODEMPRESA"), run.codEmpresa},
              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("VP") + run.numeroInicial}}))
        d.titulos.push_back({l.texto(u"CODDOCTO").trimmed(), l.data(u"DT_VENCIMENTO"),
                             l.decimal(u"VALORDOCTO"), l.decimal(u"VALORDESC")});
    return d;
}

} // namespace faturamento
