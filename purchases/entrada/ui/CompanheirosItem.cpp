#include "purchases/entrada/ui/CompanheirosItem.h"

#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/ModosItem.h"
#include "purchases/entrada/SeriesItem.h"
#include "purchases/entrada/ui/ControleSerie.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/LancaGrade.h"
#include "purchases/entrada/ui/LoteItem.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/TrocaSerie.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QPushButton>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal valor(const EntradaProdutos &e, const char *nome)
{
    return shell::FValorDigitado(e.texto(S(nome)));
}

bool editandoItem(const EntradaProdutos &e)
{
    return e.modoItem == shell::ModoTela::Inclusao || e.modoItem == shell::ModoTela::Alteracao;
}

void focaOkItens(EntradaProdutos &e)
{
    if (e.campo(S("BtOkItens")).habilitado)
        e.foco = S("BtOkItens");
}

} // namespace

shell::Recusa BtSerieClick(TFEntProd &form)
{
    form.leCampos();
    if (const auto r = form.itens().checaCampo(S("Quantidade")); r && r->recusada())
        return *r;
    EntradaProdutos &e = form.entrada();
    db::Conexao &cx = form.conexao();
    ItemSeriesEntrada item;
    item.codEmpresa = e.sessao().CodEmpresaAtual;
    item.codFornec = e.texto(S("CodFornec"));
    item.nomeFornecedor = e.texto(S("MostraFornec"));
    item.numeroNf = e.texto(S("NumeroNf"));
    item.codProd = e.texto(S("CodProd"));
    item.descricao = e.texto(S("MostraProduto"));
    item.quantidade = valor(e, "Quantidade");
    item.precoNf = valor(e, "PrecoNf");
    item.dataMovimento = e.sessao().dataMovimento();
    item.tamanhoSerial = FTamanhoSerial(cx);
    const auto confirmadas = TFContSer::FExecuta(&form, cx, FChaveEntrada(e), item, e.seriesItem);
    if (confirmadas) {
        e.seriesItem = confirmadas->series;
        if (confirmadas->quantidade != item.quantidade)
            e.defineTexto(S("Quantidade"),
                          confirmadas->quantidade.texto(e.parametros().decimaisQtde, QLatin1Char(',')));
    }
    // The dialog closed: an item being included without a product starts again; one being keyed keeps what
    // was typed (going back to the stored item would drop the serials just confirmed).
    if (e.modoItem == shell::ModoTela::Inclusao && !e.preenchido(S("CodProd"))) {
        PLimpaItens(e);
        e.foco = S("CodProd");
    } else {
        e.campo(S("CodProd")).habilitado = false;
        focaOkItens(e);
    }
    form.aplica();
    return {};
}

shell::Recusa BtTrocaSerClick(TFEntProd &form)
{
    form.leCampos();
    EntradaProdutos &e = form.entrada();
    TFTrocaSerieEntProd::FExecuta(&form, form.conexao(), FChaveEntrada(e), e.seriesItem,
                                  e.texto(S("CodProd")), e.texto(S("MostraProduto")),
                                  FTamanhoSerial(form.conexao()));
    focaOkItens(e);
    form.aplica();
    return {};
}

shell::Recusa btLoteClick(TFEntProd &form)
{
    form.leCampos();
    EntradaProdutos &e = form.entrada();
    const OperacaoEntrada *op = e.operacaoAtual();
    // A consignment return or invoicing takes its lots from the consigned lots' window, bound to the same
    // button by the origin document's page.
    if (op && (op->sim("DEVCONSIG") || op->sim("FATMERCCONSIG")))
        return {};
    db::Conexao &cx = form.conexao();
    ItemLotes item;
    item.codProd = e.texto(S("CodProd"));
    item.quantidade = valor(e, "Quantidade");
    item.decimais = e.parametros().decimaisQtde;
    if (const auto &p = form.itens().produto)
        item.conversao = {p->decimal(u"FATORCONVERSAO"), p->texto(u"MULTDIVIDE").trimmed()};
    item.dataMovimento = e.sessao().dataMovimento();
    item.obrigaFabricante =
        shell::FValorParametro(cx, "PARATLM", "OBRIGAFABRICANTELOTE").trimmed() == QLatin1String("S");
    item.editavel = editandoItem(e);
    item.alteracao = e.modoItem == shell::ModoTela::Alteracao;
    if (const auto lotes = TelaLote::FExecuta(&form, cx, FChaveEntrada(e), item, e.ListaLotes))
        e.ListaLotes = *lotes;
    if (editandoItem(e)) {
        e.campo(S("Quantidade")).habilitado = true;
        e.campo(S("BtOkItens")).habilitado = true;
        focaOkItens(e);
    }
    form.aplica();
    return {};
}

shell::Recusa btGradeClick(TFEntProd &form)
{
    form.leCampos();
    EntradaProdutos &e = form.entrada();
    db::Conexao &cx = form.conexao();
    const QString codProd = e.texto(S("CodProd"));
    const bool temGrades = !cx.consultar(QStringLiteral("SELECT FIRST 1 1 FROM PRODGRADE WHERE CODPROD = :P"),
                                         {{S("P"), shell::FZeroEsquerda(codProd, 6)}})
                                .vazio();
    if (!temGrades)
        return shell::Recusa::de(S(kMsgProdutoSemGradeCadastro), S("btGrade"));
    const ArgumentosGrade args{codProd,
                               e.texto(S("NumeroOc")),
                               e.texto(S("NumeroNf")),
                               e.texto(S("CodFornec")),
                               valor(e, "Quantidade"),
                               e.modoItem == shell::ModoTela::Alteracao};
    if (const auto lista = TFLancaGrade::FLancaGrades(&form, cx, e.sessao(), args, e.ListaGrades))
        e.ListaGrades = *lista;
    focaOkItens(e);
    form.aplica();
    return {};
}

void ligaCompanheirosItem(TFEntProd &form)
{
    const auto liga = [&form](const char *nome, shell::Recusa (*f)(TFEntProd &)) {
        if (auto *b = qobject_cast<QPushButton *>(form.controle(S(nome))))
            QObject::connect(b, &QPushButton::clicked, &form,
                             [&form, f] { shell::mostraRecusa(&form, f(form)); });
    };
    liga("BtSerie", &BtSerieClick);
    liga("BtTrocaSer", &BtTrocaSerClick);
    liga("btLote", &btLoteClick);
    liga("btGrade", &btGradeClick);
}

} // namespace compras
