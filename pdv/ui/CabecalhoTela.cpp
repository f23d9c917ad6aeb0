#include "CabecalhoTela.h"

#include "pdv/ConsultaPedido.h"
#include "pdv/PermissoesPedido.h"
#include "pdv/ValidaGrid.h"
#include "pdv/ui/ExibeObservacoes.h"
#include "pdv/ui/LiberacaoRemotaTela.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "security/Alcada.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/UtilForms.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace pdv {

namespace {

CampoCabecalho campo(const QLineEdit *e)
{
    return CampoCabecalho{e->text(), e->isEnabled(), !e->isHidden()};
}

const shell::PesquisaCampo &pesquisaTiposVenda()
{
    static const shell::PesquisaCampo p{QStringLiteral("TIPOVENDA"), QStringLiteral("CODTVENDA"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaTransportadoras()
{
    static const shell::PesquisaCampo p{QStringLiteral("TRANSPT"), QStringLiteral("CODTRANSPT"),
                                        QStringLiteral("NOME")};
    return p;
}

const shell::PesquisaCampo &pesquisaProfissionais()
{
    static const shell::PesquisaCampo p{QStringLiteral("PROFISSIONAL"), QStringLiteral("CODPROF"),
                                        QStringLiteral("NOME")};
    return p;
}

QString nome(db::Conexao &conexao, const shell::PesquisaCampo &p, const QLineEdit *codigo)
{
    const QString c = codigo->text().trimmed();
    return c.isEmpty() ? QString() : shell::nomePorCodigo(conexao, p, c).trimmed();
}

// The pairs of the screen's fields and the header's, in the order the checks see them.
std::vector<std::pair<QLineEdit *, CampoCabecalho *>> pares(TelaCabecalho &tela, CamposCabecalho &cab)
{
    return {{tela.CodCliente2, &cab.cliente},         {tela.CodVendedor, &cab.vendedor},
            {tela.Comissao, &cab.comissao},           {tela.CodPrazo, &cab.prazo},
            {tela.CodTVenda, &cab.tipoVenda},         {tela.CodOper, &cab.operacao},
            {tela.CodTranspt, &cab.transportadora},   {tela.CodProfissional, &cab.profissional},
            {tela.CodVendedor2, &cab.vendedor2},      {tela.COMISSAO2, &cab.comissao2},
            {tela.PedidoCliente, &cab.pedidoCliente}, {tela.DataPedido, &cab.dataPedido},
            {tela.DataEntrega, &cab.dataEntrega},     {tela.DataVenPos, &cab.dataVenPos}};
}

std::optional<int> FUsarPrecoTipoVenda(db::Conexao &conexao, const QString &codTVenda)
{
    if (codTVenda.trimmed().isEmpty())
        return std::nullopt;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT USARPRECO FROM TIPOVENDA WHERE CODTVENDA = :C"),
                          {{QStringLiteral("C"), codTVenda.trimmed()}});
    if (r.vazio() || r.primeira().nulo(u"USARPRECO"))
        return std::nullopt;
    return r.primeira().inteiro(u"USARPRECO");
}

// The corrected texts back into the fields they came from.
void devolve(TelaCabecalho &tela, db::Conexao &conexao, CamposCabecalho &cab)
{
    for (const auto &[e, c] : pares(tela, cab))
        if (e->text() != c->texto)
            e->setText(c->texto);
    tela.MostraCliente2->setText(cab.nomeCliente);
    tela.CodCliente3->setText(cab.cliente2.texto);
    tela.MostraCliente3->setText(cab.nomeCliente2);
    tela.codTVendaAnterior = cab.codTVendaAnterior;
    tela.usarPrecoTipoVenda = FUsarPrecoTipoVenda(conexao, tela.CodTVenda->text());
    PMostraDescricoes(tela, conexao);
}

// The contract date follows the sale type (CodTVendaChange).
void PVencimentoContrato(TelaCabecalho &tela, const ContextoCabecalho &c, CamposCabecalho &cab)
{
    const VencimentoContrato v = CodTVendaChange(c, cab);
    tela.DataVenPos->setText(cab.dataVenPos.texto);
    tela.LVencCon->setVisible(v.visivel);
    tela.DataVenPos->setVisible(v.visivel);
    tela.DataVenPos->setEnabled(v.habilitado);
}

// Enter on the sale type: the check, the repricing question when the lines would change price, the
// lines priced again and the total recomputed as it answers.
bool FSaidaTipoVenda(TelaCabecalho &tela, const ContextoCabecalho &c, CamposCabecalho &cab)
{
    ResultadoTipoVenda r = CodTVendaExit2(c, cab, true);
    if (r.pergunta) {
        const bool sim = shell::confirma(QStringLiteral("Confirmação"), kPerguntaRepreco);
        cab = FCamposDaTela(tela);
        r = CodTVendaExit2(c, cab, true, sim);
    }
    devolve(tela, c.conexao, cab);
    tela.PSelecionaPrecoPadrao(cab.usarPrecoTipoVenda);
    PVencimentoContrato(tela, c, cab);
    if (!shell::mostraRecusa(&tela.janela(), r))
        return false;
    if (r.reprecar)
        tela.PReprecaLinhas();
    if (r.recalculaTotal)
        tela.PAplicaDescontoFrete();
    return true;
}

// ObservacaoExit: the memo left keeps its first three lines.
class SaidaObservacao : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            if (auto *memo = qobject_cast<QPlainTextEdit *>(o)) {
                const QStringList linhas = memo->toPlainText().split(u'\n');
                if (linhas.size() > 3)
                    memo->setPlainText(linhas.mid(0, 3).join(u'\n'));
            }
        return false;
    }
};

const QString kMsgNaoEGerente = QStringLiteral("Este usuário não é Gerente.");

// Runs the button that waited for the release (BtGravar when none did).
void PLiberaBotao(TelaCabecalho &tela, const QString &botao)
{
    tela.botaoGravacao.clear();
    if (auto *b = tela.janela().findChild<QPushButton *>(botao); b && b->isEnabled())
        b->click();
}

// Enter on the release password: a right one runs the button that waited for it (BtGravar when
// none did).
bool FSaidaSenhaLiberacao(TelaCabecalho &tela, db::Conexao &conexao)
{
    const LiberacaoDigitada r =
        SenhaLibExit2(conexao, tela.SenhaLib->text(), FChecaLibRemotaTela(tela, conexao), tela.botaoGravacao);
    if (!shell::mostraRecusa(&tela.janela(), r))
        return false;
    PLiberaBotao(tela, r.botao);
    return true;
}

bool mostra(TelaCabecalho &tela, db::Conexao &conexao, CamposCabecalho &cab, const shell::Recusa &r)
{
    devolve(tela, conexao, cab);
    tela.PSelecionaPrecoPadrao(cab.usarPrecoTipoVenda); // the client's sale type
    return shell::mostraRecusa(&tela.janela(), r);
}

} // namespace

CamposCabecalho FCamposDaTela(const TelaCabecalho &tela)
{
    CamposCabecalho cab;
    cab.opcao = letraEstado(tela.modelo().estado());
    for (const auto &[e, c] : pares(const_cast<TelaCabecalho &>(tela), cab))
        *c = campo(e);
    cab.nomeCliente = tela.MostraCliente2->text();
    cab.btSoGravaVisivel = !tela.BtSoGrava->isHidden();
    cab.codTVendaAnterior = tela.codTVendaAnterior;
    cab.cliente2 = campo(tela.CodCliente3);
    cab.nomeCliente2 = tela.MostraCliente3->text();
    const PedidoBalcao p = tela.FPedidoDaTela();
    for (const ItemPedido &i : p.itens)
        cab.linhas.push_back(LinhaCabecalho{i.codProd, i.codGrade, i.total()});
    cab.percDescontoVenda = p.percDescontoVenda;
    cab.vlrDescontoVenda = p.vlrDescontoVenda;
    cab.freteVenda = p.freteVenda;
    cab.naoInsereFrete = tela.parametrosTela().naoInsereFrete;
    cab.totalGeral = shell::FValorDigitado(tela.TotalGeral->text(), 2);
    return cab;
}

std::optional<bool> FSaidaCampoCabecalho(TelaCabecalho &tela, db::Conexao &conexao,
                                         const shell::Sessao &sessao, QWidget *campo)
{
    if (!campo || !campo->isEnabled())
        return std::nullopt;
    // Leaving the operation's list runs the operation's check.
    if (campo == tela.MostraOper)
        campo = tela.CodOper;
    const QWidget *const campos[] = {
        tela.CodCliente2,     tela.CodCliente3,  tela.CodVendedor, tela.CodPrazo,   tela.PedidoCliente,
        tela.DataPedido,      tela.DataEntrega,  tela.CodTVenda,   tela.CodOper,    tela.CodTranspt,
        tela.CodProfissional, tela.CodVendedor2, tela.COMISSAO2,   tela.DataVenPos, tela.SenhaLib};
    if (std::find(std::begin(campos), std::end(campos), campo) == std::end(campos))
        return std::nullopt;
    if (campo == tela.SenhaLib)
        return FSaidaSenhaLiberacao(tela, conexao);
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    const ContextoCabecalho c{conexao, sessao, p};
    CamposCabecalho cab = FCamposDaTela(tela);
    if (campo == tela.CodTVenda)
        return FSaidaTipoVenda(tela, c, cab);
    shell::Recusa r;
    QString observacaoCliente;
    if (campo == tela.CodCliente2) {
        ResultadoCliente rc = CodCliente2Exit2(c, cab, SaidaCampo::Enter);
        if (rc.abrePesquisa) {
            // Enter on an empty client: the search, then the check of the one chosen.
            const std::optional<shell::ItemPesquisa> escolhido =
                cadastros::TFPesqCliente::FEscolhe(&tela.janela(), &conexao);
            if (!escolhido) {
                tela.CodCliente2->clear();
                tela.MostraCliente2->clear();
                tela.CodCliente2->setFocus();
                return false;
            }
            cab.cliente.texto = escolhido->codigo;
            rc = CodCliente2Exit2(c, cab, SaidaCampo::Enter);
        }
        r = rc;
        // The client's defaults may have changed the sale type: its contract date follows.
        if (rc.aceita()) {
            PVencimentoContrato(tela, c, cab);
            observacaoCliente = rc.observacaoCliente;
        }
    } else if (campo == tela.CodCliente3) {
        ResultadoCliente rc = CodCliente3Exit(c, cab, SaidaCampo::Enter);
        if (rc.abrePesquisa) {
            // Enter on an empty second client: the search; nothing chosen leaves the field empty.
            const std::optional<shell::ItemPesquisa> escolhido =
                cadastros::TFPesqCliente::FEscolhe(&tela.janela(), &conexao);
            if (!escolhido) {
                tela.CodCliente3->clear();
                tela.MostraCliente3->clear();
                tela.CodCliente3->setFocus();
                return false;
            }
            cab.cliente2.texto = escolhido->codigo;
            rc = CodCliente3Exit(c, cab, SaidaCampo::Enter);
        }
        r = rc;
    } else if (campo == tela.CodVendedor)
        r = CodVendedorExit2(c, cab, SaidaCampo::Enter);
    else if (campo == tela.CodPrazo) {
        r = CodPrazoExit2(c, cab, false);
        if (r.aceita()) {
            const bool passa = mostra(tela, conexao, cab, r);
            tela.PPrazoConfirmado();
            return passa;
        }
    } else if (campo == tela.PedidoCliente)
        r = PedidoClienteExit2(c, cab);
    else if (campo == tela.DataPedido)
        r = FDataPedidoExit2(c, cab);
    else if (campo == tela.DataEntrega)
        r = DataEntregaExit2(c, cab);
    else if (campo == tela.CodOper)
        r = CodOperExit2(c, cab, SaidaCampo::Enter);
    else if (campo == tela.CodTranspt)
        r = CodTransptExit2(c, cab);
    else if (campo == tela.CodProfissional)
        r = CodProfissionalExit2(c, cab);
    else if (campo == tela.CodVendedor2)
        r = CodVendedor2Exit2(c, cab, SaidaCampo::Enter);
    else if (campo == tela.COMISSAO2)
        r = COMISSAO2Exit2(cab);
    else
        r = DataVenPosExit2(c, cab);
    const bool passa = mostra(tela, conexao, cab, r);
    // PARAPDV.MOSTRAOBSCLIENTE: the client's remarks, after its credit summary.
    if (passa && !observacaoCliente.isEmpty()) {
        TFExibeObservacoes obs(&tela.janela());
        obs.PExibe(QStringLiteral("Observações Sobre o Cliente"), observacaoCliente);
    }
    return passa;
}

bool FConfereClienteTela(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao)
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    const ContextoCabecalho c{conexao, sessao, p};
    CamposCabecalho cab = FCamposDaTela(tela);
    const shell::Recusa r = CodCliente2Exit2(c, cab, SaidaCampo::Gravacao);
    devolve(tela, conexao, cab);
    if (r.recusada())
        if (QWidget *w = shell::campoDaRecusa(&tela.janela(), r.campo))
            w->setEnabled(true);
    return shell::mostraRecusa(&tela.janela(), r);
}

bool FValidaCabecalhoTela(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao,
                          const std::optional<QString> &opcaoFaturamento)
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    const ContextoCabecalho c{conexao, sessao, p};
    CamposCabecalho cab = FCamposDaTela(tela);
    shell::Recusa r = CodCliente2Exit2(c, cab, SaidaCampo::Gravacao);
    if (!r && opcaoFaturamento && cab.tipoVenda.visivel) {
        // Only its refusal counts here: the repricing of a changed sale type is its field's exit.
        CamposCabecalho copia = cab;
        r = CodTVendaExit2(c, copia, false);
    }
    if (!r)
        r = CodVendedorExit2(c, cab, SaidaCampo::Gravacao);
    if (!r)
        r = COMISSAO2Exit2(cab);
    if (!r)
        r = CodOperExit2(c, cab, SaidaCampo::Gravacao);
    if (!r && cab.transportadora.visivel)
        r = CodTransptExit2(c, cab);
    if (!r && opcaoFaturamento && tela.CodPedido->isEnabled())
        r = CodPedidoExit2(conexao, sessao.CodEmpresaAtual, *opcaoFaturamento, tela.CodPedido->text());
    if (!r && opcaoFaturamento)
        r = FDataPedidoExit2(c, cab);
    if (!r)
        r = DataEntregaExit2(c, cab);
    if (!r)
        r = FValidaCamposCabecalho(c, cab, false);
    devolve(tela, conexao, cab);
    if (!r)
        r = tela.FPermitePrecoPadraoTela();
    if (r.recusada())
        if (QWidget *w = shell::campoDaRecusa(&tela.janela(), r.campo))
            w->setEnabled(true);
    return shell::mostraRecusa(&tela.janela(), r);
}

void PMostraLinhasCabecalho(TelaCabecalho &tela)
{
    const ParametrosTelaPedido &p = tela.parametrosTela();
    for (QWidget *w : {static_cast<QWidget *>(tela.lbCodTVenda), static_cast<QWidget *>(tela.CodTVenda),
                       static_cast<QWidget *>(tela.MostraTVenda)})
        w->setVisible(p.infTVenda);
    for (QWidget *w : {static_cast<QWidget *>(tela.lbOperacao), static_cast<QWidget *>(tela.CodOper),
                       static_cast<QWidget *>(tela.MostraOper)})
        w->setVisible(p.selecionaCodOper);
    for (QWidget *w :
         {static_cast<QWidget *>(tela.LblProfissional), static_cast<QWidget *>(tela.CodProfissional),
          static_cast<QWidget *>(tela.MostraProfissional)})
        w->setVisible(p.mostraProfissional);
    for (QWidget *w : {static_cast<QWidget *>(tela.LbTransp), static_cast<QWidget *>(tela.CodTranspt),
                       static_cast<QWidget *>(tela.MostraTransportadora)})
        w->setVisible(p.usaTranspt);
    for (QWidget *w : {static_cast<QWidget *>(tela.LbVendedor2), static_cast<QWidget *>(tela.CodVendedor2),
                       static_cast<QWidget *>(tela.MostraVendedor2)})
        w->setVisible(p.usaVendedor2);
    for (QWidget *w : {static_cast<QWidget *>(tela.lbCliente3), static_cast<QWidget *>(tela.CodCliente3),
                       static_cast<QWidget *>(tela.MostraCliente3)})
        w->setVisible(tela.parametrosCriacao().linhaCliente2);
    tela.LbComissao2->setVisible(p.usaVendedor2 && p.comissaoVisivel);
    tela.COMISSAO2->setVisible(p.usaVendedor2 && p.comissaoVisivel);
    tela.lbComissao->setVisible(p.comissaoVisivel);
    tela.Comissao->setVisible(p.comissaoVisivel);
    // The operations the user may pick, first none.
    tela.MostraOper->clear();
    tela.MostraOper->addItem(QString(), QString());
    for (const OperacaoPdv &o : tela.operacoes())
        tela.MostraOper->addItem(o.descricao, o.codigo);
    if (!tela.DataVenPos->text().trimmed().isEmpty() && p.infTVenda) {
        tela.LVencCon->show();
        tela.DataVenPos->show();
    } else {
        tela.LVencCon->hide();
        tela.DataVenPos->hide();
    }
}

void PHabilitaLinhasCabecalho(TelaCabecalho &tela, bool sim)
{
    const ParametrosTelaPedido &p = tela.parametrosTela();
    tela.CodTVenda->setEnabled(sim && p.infTVenda);
    for (QWidget *w : {static_cast<QWidget *>(tela.CodOper), static_cast<QWidget *>(tela.MostraOper),
                       static_cast<QWidget *>(tela.CodTranspt), static_cast<QWidget *>(tela.CodVendedor2)})
        w->setEnabled(sim);
    tela.CodProfissional->setEnabled(sim && p.mostraProfissional);
    tela.CodCliente3->setEnabled(sim);
    tela.Comissao->setEnabled(sim && p.altComis);
    tela.COMISSAO2->setEnabled(sim && p.altComis);
    tela.DataVenPos->setEnabled(sim && tela.DataVenPos->isVisibleTo(&tela.janela()));
}

void PLimpaLinhasCabecalho(TelaCabecalho &tela)
{
    for (QLineEdit *e :
         {tela.Comissao, tela.CodTVenda, tela.MostraTVenda, tela.DataVenPos, tela.CodOper, tela.CodTranspt,
          tela.MostraTransportadora, tela.CodProfissional, tela.MostraProfissional, tela.CodVendedor2,
          tela.MostraVendedor2, tela.COMISSAO2, tela.CodCliente3, tela.MostraCliente3})
        e->clear();
    tela.MostraOper->setCurrentIndex(0);
    tela.LVencCon->hide();
    tela.DataVenPos->hide();
    tela.codTVendaAnterior.clear();
    tela.botaoGravacao.clear();
    tela.taxaServico = Decimal();
    tela.lblTotalComTaxa->clear();
    tela.btAlteraObs->hide();
    PMostraSenhaLiberacao(tela, false);
}

void PMostraLinhasPedido(TelaCabecalho &tela, db::Conexao &conexao, const CabecalhoPedido &cabecalho)
{
    const auto texto = [](const Decimal &v) { return shell::FTextoNumero(v, 2); };
    tela.Comissao->setText(cabecalho.codVendedor.isEmpty() ? QString() : texto(cabecalho.comissao));
    tela.CodTVenda->setText(cabecalho.codTVenda);
    tela.codTVendaAnterior = cabecalho.codTVenda.left(4);
    tela.CodOper->setText(cabecalho.codOper);
    tela.CodTranspt->setText(cabecalho.codTranspt);
    tela.CodProfissional->setText(cabecalho.codProfissional);
    tela.CodCliente3->setText(cabecalho.codCliente2);
    tela.MostraCliente3->setText(cabecalho.nomeCliente2);
    tela.CodVendedor2->setText(cabecalho.codVendedor2);
    tela.COMISSAO2->setText(cabecalho.codVendedor2.isEmpty() ? QString() : texto(cabecalho.comissao2));
    const bool contrato = cabecalho.dataPosPago.isValid();
    tela.DataVenPos->setText(contrato ? cabecalho.dataPosPago.toString(QStringLiteral("dd/MM/yyyy"))
                                      : QString());
    tela.LVencCon->setVisible(contrato && tela.parametrosTela().infTVenda);
    tela.DataVenPos->setVisible(contrato && tela.parametrosTela().infTVenda);
    tela.usarPrecoTipoVenda = FUsarPrecoTipoVenda(conexao, cabecalho.codTVenda);
    PMostraDescricoes(tela, conexao);
}

void PMostraDescricoes(TelaCabecalho &tela, db::Conexao &conexao)
{
    tela.MostraVendedor->setText(nome(conexao, shell::pesquisaVendedores(), tela.CodVendedor));
    tela.MostraPrazo->setText(nome(conexao, cadastros::pesquisaCondicoes(), tela.CodPrazo));
    tela.MostraTVenda->setText(nome(conexao, pesquisaTiposVenda(), tela.CodTVenda));
    tela.MostraTransportadora->setText(nome(conexao, pesquisaTransportadoras(), tela.CodTranspt));
    tela.MostraProfissional->setText(nome(conexao, pesquisaProfissionais(), tela.CodProfissional));
    tela.MostraVendedor2->setText(nome(conexao, shell::pesquisaVendedores(), tela.CodVendedor2));
    const QString oper = tela.CodOper->text().trimmed();
    const int i = oper.isEmpty() ? 0 : tela.MostraOper->findData(shell::FZeroEsquerda(oper, 3));
    tela.MostraOper->setCurrentIndex(std::max(i, 0));
}

void PLigaLinhasCabecalho(TelaCabecalho &tela, db::Conexao &conexao)
{
    QObject::connect(tela.CodPedido, &QLineEdit::textChanged, &tela.janela(), [&tela](const QString &t) {
        QString digitos;
        for (const QChar c : t)
            if (c >= u'0' && c <= u'9')
                digitos += c;
        if (digitos != t) {
            tela.CodPedido->setText(digitos);
            tela.CodPedido->setCursorPosition(int(digitos.size()));
        }
    });
    tela.Observacao->installEventFilter(new SaidaObservacao(tela.Observacao));
    QObject::connect(tela.btAlteraObs, &QPushButton::clicked, &tela.janela(),
                     [&tela, &conexao] { btAlteraObsClick(tela, conexao, shell::sessaoAtual()); });
    QObject::connect(tela.BtSenhaAlcada, &QPushButton::clicked, &tela.janela(),
                     [&tela, &conexao] { BtSenhaAlcadaClick(tela, conexao); });
    QObject::connect(tela.MostraOper, &QComboBox::activated, &tela.janela(),
                     [&tela](int i) { tela.CodOper->setText(tela.MostraOper->itemData(i).toString()); });
    QObject::connect(tela.CodOper, &QLineEdit::textEdited, &tela.janela(), [&tela](const QString &t) {
        const int i =
            t.trimmed().isEmpty() ? 0 : tela.MostraOper->findData(shell::FZeroEsquerda(t.trimmed(), 3));
        tela.MostraOper->setCurrentIndex(std::max(i, 0));
    });
}

void POrdemTabulacao(TelaCabecalho &tela, int focoPdv)
{
    // The header's stops in the order of its rows, then moved as FOCOPDV says; the grid follows them.
    QWidget *const base[] = {tela.CodPedido,   tela.DataPedido,  tela.DataEntrega,     tela.PedidoCliente,
                             tela.CodCliente2, tela.CodCliente3, tela.CodVendedor,     tela.Comissao,
                             tela.CodPrazo,    tela.CodTVenda,   tela.DataVenPos,      tela.CodOper,
                             tela.MostraOper,  tela.CodTranspt,  tela.CodProfissional, tela.CodVendedor2,
                             tela.COMISSAO2,   tela.SenhaLib,    tela.BtLiberacao,     tela.BtSenhaAlcada,
                             tela.Observacao,  tela.PrecoPadrao};
    QStringList nomes;
    for (QWidget *w : base)
        nomes << w->objectName();
    QList<QWidget *> ordem;
    for (const QString &n : FOrdemTabulacao(focoPdv, nomes))
        for (QWidget *w : base)
            if (w->objectName() == n)
                ordem << w;
    ordem << tela.GridPDV;
    for (int i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PDesabilitaCabecalho(TelaCabecalho &tela, bool usaVendedor2Orc)
{
    QStringList nomes = FDesabilitaCabecalho();
    if (usaVendedor2Orc)
        nomes << QStringLiteral("CodVendedor2") << QStringLiteral("MostraVendedor2");
    for (const QString &n : nomes)
        if (auto *w = tela.janela().findChild<QWidget *>(n))
            w->setEnabled(false);
}

bool PInformaObs(TelaCabecalho &tela)
{
    shell::TFDlgMemo dlg(&tela.janela());
    QString texto = FLinhasObservacao(tela.Observacao->toPlainText()).join(u'\n');
    if (!dlg.FDigitaTexto(QStringLiteral("Observações"), texto, 3, 60))
        return false;
    tela.Observacao->setPlainText(FLinhasObservacao(texto).join(u'\n'));
    return true;
}

void btAlteraObsClick(TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao)
{
    const QString antes = tela.Observacao->toPlainText();
    if (!PInformaObs(tela))
        return;
    try {
        PGravaObservacaoPedido(conexao, sessao.CodEmpresaAtual, tela.CodPedido->text(),
                               tela.CodCliente2->text().trimmed(),
                               FLinhasObservacao(tela.Observacao->toPlainText()));
    } catch (const shell::ErroNegocio &e) {
        tela.Observacao->setPlainText(antes);
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
}

void BtSenhaAlcadaClick(TelaCabecalho &tela, db::Conexao &conexao)
{
    for (;;) {
        seguranca::TFSenhaAlcada alcada(conexao, &tela.janela());
        alcada.Modo = QStringLiteral("V");
        alcada.Pedido.descricaoPrazo = tela.MostraPrazo->text();
        alcada.Pedido.totalVenda = shell::FValorDigitado(tela.TotalGeral->text(), 2);
        alcada.exec();
        if (!alcada.Autorizado)
            return;
        if (seguranca::FCredenciaisDoUsuario(conexao, alcada.Usuario).ehGerente())
            break;
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), kMsgNaoEGerente);
    }
    // A manager released: as the right password, without the password going into the field.
    tela.liberadoPorSupervisor = true;
    PLiberaBotao(tela, SenhaLibExit2(conexao, {}, true, tela.botaoGravacao).botao);
}

void PMostraSituacaoFaturamento(TelaCabecalho &tela, const CabecalhoPedido &cabecalho)
{
    const SituacaoFaturamento s = FSituacaoFaturamento(cabecalho.faturado, cabecalho.usuario);
    tela.lbFaturado->setText(s.texto);
    tela.lbFaturado->setStyleSheet(s.faturado ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    if (!s.faturado) {
        tela.btRent->setEnabled(false);
        tela.btRent->hide();
    }
    tela.btAlteraObs->show();
}

void PMostraTotalComTaxa(TelaCabecalho &tela, bool pedidoDeOrcamento)
{
    tela.lblTotalComTaxa->setText(FTextoTotalComTaxa(
        pedidoDeOrcamento, shell::FValorDigitado(tela.TotalGeral->text(), 2), tela.taxaServico));
}

QString FCodOperTela(const TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao)
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    return FCodOper(ContextoCabecalho{conexao, sessao, p}, FCamposDaTela(tela));
}

bool FProntaEntregaTela(const TelaCabecalho &tela, db::Conexao &conexao, const shell::Sessao &sessao)
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(conexao, sessao.CodEmpresaAtual);
    return FProntaEntrega(ContextoCabecalho{conexao, sessao, p}, FCamposDaTela(tela));
}

QString FPedidoOriginalTela(const TelaCabecalho &tela)
{
    const CamposCabecalho cab = FCamposDaTela(tela);
    return FPedidoOriginal(cab.btSoGravaVisivel, cab.pedidoCliente.visivel, cab.pedidoCliente.texto);
}

void PMostraSenhaLiberacao(TelaCabecalho &tela, bool visivel)
{
    if (!visivel) {
        tela.SenhaLib->clear();
        tela.LbSenha->clear();
        tela.liberadoPorSupervisor = false;
    }
    for (QWidget *w : {static_cast<QWidget *>(tela.LaSenhaLib), static_cast<QWidget *>(tela.SenhaLib),
                       static_cast<QWidget *>(tela.BtLiberacao), static_cast<QWidget *>(tela.BtSenhaAlcada)})
        w->setVisible(visivel);
}

} // namespace pdv
