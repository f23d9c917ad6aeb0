#include "PainelCheque.h"

#include "clients/AcessoCliente.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/ui/CapturaChRec.h"
#include "pdv/ui/GradeCampos.h"
#include "pdv/ui/PDVIncCheq.h"
#include "registers/ui/PesquisaParceiros.h"
#include "security/ui/SenhaGerente.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace pdv {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kMascaraData = QStringLiteral("99/99/9999;_");

QLineEdit *campo(QWidget *pai, const char *nome, int largura = 0, bool maiusculas = true)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        c->setMaxLength(largura);
    if (maiusculas)
        QObject::connect(c, &QLineEdit::textEdited, c, [c](const QString &t) {
            if (t != t.toUpper()) {
                const int pos = c->cursorPosition();
                c->setText(t.toUpper());
                c->setCursorPosition(pos);
            }
        });
    return c;
}

bool emBranco(const QLineEdit *c)
{
    QString s = c->text();
    s.remove(u'/');
    return s.trimmed().isEmpty();
}

QString digitos(QString s)
{
    s.remove(u'-');
    s.remove(u'/');
    s.remove(u'.');
    return s.trimmed();
}

} // namespace

PainelCheque::PainelCheque(db::Conexao &conexao, EstadoEncerramento &estado, QWidget *parent)
    : PainelPagamento(conexao, estado, parent)
{
    setObjectName(QStringLiteral("PainelCheque"));
    Dt_Emissao = campo(this, "Dt_Emissao", 0, false);
    Dt_Entrada = campo(this, "Dt_Entrada", 0, false);
    for (QLineEdit *d : {Dt_Emissao, Dt_Entrada}) {
        d->setInputMask(kMascaraData);
        d->setMaximumWidth(QFontMetrics(d->font()).horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    }
    Pagamento = campo(this, "Pagamento");
    Prazo = campo(this, "Prazo");
    CodClienteCh = campo(this, "CodClienteCh", 8);
    MostraCliente1 = campo(this, "MostraCliente1", 45);
    for (QLineEdit *c : {Pagamento, Prazo, CodClienteCh, MostraCliente1})
        c->setEnabled(false);
    connect(CodClienteCh, &QLineEdit::textEdited, MostraCliente1, &QLineEdit::clear);
    CGCCPFcli = campo(this, "CGCCPFcli", 18);
    Sacado = campo(this, "Sacado", 45);
    CodBanco = campo(this, "CodBanco", 4);
    CodBanco->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CodBanco));
    Banco = campo(this, "Banco", 20);
    CodAgen = campo(this, "CodAgen", 5);
    Conta = campo(this, "Conta", 15);
    NumCheque = campo(this, "NumCheque", 9);
    ValorCh = campo(this, "ValorCh", 0, false);
    ValorCh->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValorCh->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), ValorCh));
    BtOkCh = new QPushButton(QStringLiteral("OK"), this);
    BtOkCh->setObjectName(QStringLiteral("BtOkCh"));
    BtCancCh = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancCh->setObjectName(QStringLiteral("BtCancCh"));
    btCaptura = new QPushButton(QStringLiteral("Captura Che&ques"), this);
    btCaptura->setObjectName(QStringLiteral("btCaptura"));
    BtIncCheq = new QPushButton(QStringLiteral("&Incluir Cheques"), this);
    BtIncCheq->setObjectName(QStringLiteral("BtIncCheq"));
    BtIncCheq->setEnabled(false);
    for (QPushButton *b : {BtOkCh, BtCancCh, btCaptura, BtIncCheq})
        b->setAutoDefault(false);
    auto *obs = new QLabel(QStringLiteral("OBS.:"), this);
    auto *nota = new QLabel(
        QStringLiteral("Caso a venda tenha acréscimo, favor informá-lo antes de gerar o cheque."), this);
    nota->setObjectName(QStringLiteral("LbNotaCheque"));
    nota->setWordWrap(true);

    GradeCampos g(this, 8);
    g.campo(QStringLiteral("Emissão"), Dt_Emissao)
        .campo(QStringLiteral("Entrada"), Dt_Entrada, 2)
        .campo(QStringLiteral("Pagamento"), Pagamento, 4)
        .campo(QStringLiteral("Prazo"), Prazo, 6)
        .proxima();
    g.campo(QStringLiteral("Cliente"), CodClienteCh).junto(MostraCliente1, 2, 6).proxima();
    g.campo(QStringLiteral("CPF / CNPJ"), CGCCPFcli, 0, 2)
        .campo(QStringLiteral("Sacado"), Sacado, 3, 4)
        .proxima();
    g.campo(QStringLiteral("Cód. Banco"), CodBanco)
        .campo(QStringLiteral("Nome do Banco"), Banco, 2, 5)
        .proxima();
    g.campo(QStringLiteral("Cód. Agência"), CodAgen).campo(QStringLiteral("Conta"), Conta, 2, 2).proxima();
    g.campo(QStringLiteral("Número do Cheque"), NumCheque)
        .campo(QStringLiteral("Valor"), ValorCh, 2, 2)
        .proxima();
    auto *linhaNota = new QHBoxLayout;
    linhaNota->addWidget(obs);
    linhaNota->addWidget(nota, 1);
    g.linhaInteira(linhaNota);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtIncCheq);
    botoes->addWidget(btCaptura);
    botoes->addStretch(1);
    botoes->addWidget(BtOkCh);
    botoes->addWidget(BtCancCh);
    g.linhaInteira(botoes);
    g.fecha();

    QWidget *ordem[] = {Dt_Emissao, Dt_Entrada, CodClienteCh, CGCCPFcli, Sacado,
                        CodBanco,   Banco,      CodAgen,      Conta,     NumCheque,
                        ValorCh,    BtOkCh,     BtCancCh,     BtIncCheq, btCaptura};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(BtOkCh, &QPushButton::clicked, this, &PainelCheque::BtOkChClick);
    connect(BtCancCh, &QPushButton::clicked, this, &PainelCheque::BtCancChClick);
    connect(btCaptura, &QPushButton::clicked, this, &PainelCheque::btCapturaClick);
    connect(BtIncCheq, &QPushButton::clicked, this, &PainelCheque::BtIncCheqClick);
    // Emptying the entry date empties what it gave.
    connect(Dt_Entrada, &QLineEdit::textChanged, this, [this] {
        if (emBranco(Dt_Entrada)) {
            Pagamento->clear();
            Prazo->clear();
        }
    });
    for (QLineEdit *c : {Dt_Emissao, Dt_Entrada, CGCCPFcli, Sacado, CodBanco, Banco, CodAgen, Conta})
        connect(c, &QLineEdit::editingFinished, this, &PainelCheque::PHabilitaIncCheq);
}

void PainelCheque::ligaTeclas(shell::TecladoDialogo &teclado)
{
    // The emission date starts from the movement date each time the field is reached.
    teclado.chegada(Dt_Emissao, [this] {
        Dt_Emissao->setText(shell::sessaoAtual().DataMovAtual);
        Dt_Emissao->selectAll();
    });
    teclado.confere(Dt_Emissao, [this] { return Dt_EmissaoExit2(); });
    teclado.confere(Dt_Entrada, [this] { return Dt_EntradaExit2(); });
    teclado.confere(CodClienteCh, [this] { return CodClienteChExit(); });
    teclado.confere(CGCCPFcli, [this] {
        CGCCPFExit();
        return true;
    });
    teclado.chegada(ValorCh, [this] {
        if (valorCh().zero())
            defineValor(m_estado.TotalVenda - m_estado.ValorPago);
        ValorCh->selectAll();
    });
    teclado.confere(ValorCh, [this] {
        if (!ValorCh->text().trimmed().isEmpty()) {
            defineValor(valorCh());
            return true;
        }
        return refusa(shell::Recusa{.texto = QStringLiteral("Valor do cheque não pode ficar em branco!"),
                                    .campo = QStringLiteral("ValorCh")});
    });
    teclado.confere(NumCheque, [this] {
        if (!NumCheque->text().trimmed().isEmpty() || !BtIncCheq->isEnabled())
            return true;
        if (pergunte(QStringLiteral(
                "Número do cheque não pode ficar em branco!\rDeseja incluir vários cheques?"))) {
            QTimer::singleShot(0, this, &PainelCheque::BtIncCheqClick);
            return false;
        }
        return refusa(shell::Recusa{.texto = QStringLiteral("Número do cheque não pode ficar em branco!"),
                                    .campo = QStringLiteral("NumCheque")});
    });
}

bool PainelCheque::refusa(const shell::Recusa &r)
{
    return shell::mostraRecusa(this, r);
}

Decimal PainelCheque::valorCh() const
{
    return FValorEntrada(QString(ValorCh->text()).remove(u'.'));
}

void PainelCheque::defineValor(const Decimal &v)
{
    ValorCh->setText(textoValor(v));
}

void PainelCheque::mostraCliente(const QString &codCliente)
{
    CodClienteCh->setText(codCliente);
    MostraCliente1->clear();
    if (codCliente.trimmed().isEmpty())
        return;
    const std::optional<clientes::DadosCliente> c = clientes::leCliente(m_conexao, codCliente);
    if (!c)
        return;
    MostraCliente1->setText(c->nome.trimmed());
    if (CGCCPFcli->text().trimmed().isEmpty())
        CGCCPFcli->setText(c->documento.trimmed());
    CGCCPFExit();
}

void PainelCheque::CGCCPFExit()
{
    const QString d = digitos(CGCCPFcli->text());
    if (d.size() == 11)
        CGCCPFcli->setText(d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9));
    else if (d.size() == 14)
        CGCCPFcli->setText(d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' +
                           d.mid(12));
}

bool PainelCheque::BtChequeClick(const QString &codCliente, bool somenteAVista, bool chequeLiberado)
{
    const std::optional<clientes::DadosCliente> c =
        codCliente.trimmed().isEmpty() ? std::nullopt : clientes::leCliente(m_conexao, codCliente);
    const AberturaCheque a = pdv::BtChequeClick(m_estado, c && c->bloqueado.trimmed().toUpper() == u"S",
                                                chequeLiberado, FCarregaFormasOrcamento(m_conexao));
    if (!refusa(a))
        return false;
    m_somenteAVista = somenteAVista;
    if (!m_estado.pedido.deOrcamento) {
        Dt_Emissao->clear();
        Dt_Entrada->clear();
        CodClienteCh->clear();
    }
    NumCheque->clear();
    defineValor(a.valorCh);
    mostraCliente(codCliente);
    Dt_Emissao->setText(shell::sessaoAtual().DataMovAtual);
    PHabilitaIncCheq();
    return true;
}

bool PainelCheque::Dt_EmissaoExit2()
{
    if (!Dt_Emissao->isEnabled())
        return true;
    const bool ok =
        refusa(FDtEmissaoExit(Dt_Emissao->text(), Dt_Entrada->text(), shell::sessaoAtual().dataMovimento()));
    PHabilitaIncCheq();
    return ok;
}

void PainelCheque::PMostraPrazo()
{
    const QDate em = QDate::fromString(Dt_Emissao->text(), kFormatoData);
    const QDate en = QDate::fromString(Dt_Entrada->text(), kFormatoData);
    if (!em.isValid() || !en.isValid())
        return;
    const PrazoCheque p = FPrazoCheque(em, en);
    Prazo->setText(p.prazo);
    Pagamento->setText(p.pagamento);
}

bool PainelCheque::Dt_EntradaExit2()
{
    const shell::Sessao s = shell::sessaoAtual();
    if (emBranco(Dt_Entrada))
        Dt_Entrada->setText(s.DataMovAtual);
    const bool pendente = FClienteComChequePendente(
        m_conexao, shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2), CodClienteCh->text(),
        shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"),
                               QStringLiteral("DIASSEGURANCABLOQCHEQUE"))
            .toInt(),
        s.dataMovimento());
    if (!refusa(FDtEntradaExit(Dt_Emissao->text(), Dt_Entrada->text(), pendente)))
        return false;
    PMostraPrazo();
    m_ultimaDataEntrada = Dt_Entrada->text();
    PHabilitaIncCheq();
    return true;
}

bool PainelCheque::CodClienteChExit()
{
    if (!CodClienteCh->isEnabled())
        return true;
    if (CodClienteCh->text().trimmed().isEmpty()) {
        const std::optional<shell::ItemPesquisa> escolhido =
            cadastros::TFPesqCliente::FEscolhe(this, &m_conexao);
        if (!escolhido) {
            MostraCliente1->clear();
            CodClienteCh->setFocus();
            return false;
        }
        CodClienteCh->setText(escolhido->codigo);
    }
    const ClienteCheque c = FClienteCheque(m_conexao, CodClienteCh->text());
    if (c.recusada()) {
        MostraCliente1->clear();
        PHabilitaIncCheq();
        return refusa(c);
    }
    mostraCliente(c.codigo);
    PHabilitaIncCheq();
    if (ofereceCredito && ofereceCredito(c.codigo)) {
        // Taking the credit cleaned the closing: the cheque starts again for this client and what is
        // still to pay.
        mostraCliente(c.codigo);
        Dt_Emissao->setText(shell::sessaoAtual().DataMovAtual);
        const Decimal falta = m_estado.TotalVenda - m_estado.ValorPago;
        defineValor(falta);
        if (falta <= Decimal()) {
            BtCancChClick();
            return false;
        }
    }
    return true;
}

void PainelCheque::PHabilitaIncCheq()
{
    bool pode = !emBranco(Dt_Emissao) && !emBranco(Dt_Entrada);
    for (QLineEdit *c : {MostraCliente1, CGCCPFcli, Sacado, CodBanco, Banco, CodAgen, Conta})
        pode = pode && !c->text().trimmed().isEmpty();
    BtIncCheq->setEnabled(pode);
}

// Besides the cheque: this closing's receivables and the pre-dated cheques already listed, as the
// receivables tab counts them against the same credit.
Decimal PainelCheque::aCobrir() const
{
    const LimiteReceber l{
        shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"), QStringLiteral("CHECALIMITECLIENTE")),
        shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                               QStringLiteral("CHECALIMITECLIENTECHEQUE"))};
    return FValorLimiteCredito(m_estado, Decimal(), l, codPrazo ? codPrazo() : QString(),
                               shell::sessaoAtual().dataMovimento());
}

RegrasCheque PainelCheque::regras()
{
    const shell::Sessao s = shell::sessaoAtual();
    RegrasCheque r;
    r.movimento = s.dataMovimento();
    r.somenteAVista = m_somenteAVista;
    r.codEmpresa = shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
    const int dias = shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"),
                                            QStringLiteral("DIASSEGURANCABLOQCHEQUE"))
                         .toInt();
    r.pendente = [this, s, dias, empresa = r.codEmpresa](const QString &cliente) {
        return FClienteComChequePendente(m_conexao, empresa, cliente, dias, s.dataMovimento());
    };
    r.gravado = [this, empresa = r.codEmpresa](const ChequeEncerramento &c) {
        return FLancadoPreTerc(m_conexao, empresa, c);
    };
    r.valorGravado = [this, empresa = r.codEmpresa](const ChequeEncerramento &c) {
        return FValorPreTerc(m_conexao, empresa, c);
    };
    r.pergunta = [this](const QString &t) { return pergunte(t); };
    const QString regra = shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                                                 QStringLiteral("CHECALIMITECLIENTECHEQUE"));
    r.limite = [this, s, regra](const Decimal &valor) {
        return FVerificaLimiteCredito(m_conexao, s, regra, CodClienteCh->text(), valor, aCobrir(), false);
    };
    r.senha = [this] {
        seguranca::TFSenhaGerente senha(m_conexao, this);
        return senha.FConfirmaSenha(true);
    };
    return r;
}

void PainelCheque::BtOkChClick()
{
    ChequeDigitado d{Dt_Emissao->text(),
                     Dt_Entrada->text(),
                     CodClienteCh->text(),
                     digitos(CGCCPFcli->text()),
                     Sacado->text(),
                     CodBanco->text(),
                     Banco->text(),
                     CodAgen->text(),
                     Conta->text(),
                     NumCheque->text(),
                     valorCh()};
    const OkCheque ok = pdv::BtOkChClick(m_estado, d, regras());
    if (ok.valorGravado)
        defineValor(*ok.valorGravado);
    if (ok.limpaCampos)
        PLimpaCheque();
    if (mostraValores)
        mostraValores();
    if (ok.cancelaAba) {
        refusa(ok);
        BtCancChClick();
        return;
    }
    if (!refusa(ok) || !ok.tomado)
        return;
    tomado();
}

void PainelCheque::PLimpaCheque()
{
    for (QLineEdit *c :
         {Dt_Emissao, Dt_Entrada, Pagamento, Prazo, Sacado, CodBanco, Banco, CodAgen, Conta, NumCheque})
        c->clear();
    defineValor({});
    PHabilitaIncCheq();
}

void PainelCheque::BtCancChClick()
{
    PLimpaCheque();
    if (volta)
        volta();
}

void PainelCheque::btCapturaClick()
{
    ChequeCapturado c;
    if (!TFCapturaChRec::FCaptura(m_conexao, shell::sessaoAtual(), c, this))
        return;
    Dt_Emissao->setText(c.dtEmissao);
    Dt_Entrada->setText(c.dtEntrada);
    Sacado->setText(c.sacado);
    CodBanco->setText(c.codBanco);
    Banco->setText(c.nomeBanco.left(20));
    CodAgen->setText(c.codAgen);
    NumCheque->setText(c.numCheque);
    Conta->setText(c.conta);
    defineValor(c.valor);
    if (!c.cgccpf.trimmed().isEmpty()) {
        CGCCPFcli->setText(c.cgccpf);
        CGCCPFExit();
    }
    PMostraPrazo();
    PHabilitaIncCheq();
}

void PainelCheque::BtIncCheqClick()
{
    const shell::Sessao s = shell::sessaoAtual();
    if (emBranco(Dt_Emissao))
        Dt_Emissao->setText(s.DataMovAtual);
    if (emBranco(Dt_Entrada) && !m_ultimaDataEntrada.isEmpty())
        Dt_Entrada->setText(m_ultimaDataEntrada);
    if (!Dt_EmissaoExit2())
        return;
    NumCheque->clear();
    EntradaIncCheq e;
    e.tab = {CodClienteCh->text(), digitos(CGCCPFcli->text()),
             Sacado->text(),       Dt_Emissao->text(),
             CodBanco->text(),     Banco->text(),
             CodAgen->text(),      Conta->text()};
    e.valorCh = valorCh();
    e.dtEntrada = QDate::fromString(emBranco(Dt_Entrada) ? s.DataMovAtual : Dt_Entrada->text(), kFormatoData);
    e.checaLimiteClienteCheque = shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                                                        QStringLiteral("CHECALIMITECLIENTECHEQUE"));
    if (!TFPDVIncCheq::FIncluiCheques(m_estado, m_conexao, s, e, m_somenteAVista, aCobrir(), this))
        return;
    m_estado.ChequeInformado = true;
    PLimpaCheque();
    tomado();
}

void PainelCheque::PLimpaCampos()
{
    m_aposGravar = false;
    m_ultimaDataEntrada.clear();
    PLimpaCheque();
    CodClienteCh->clear();
    MostraCliente1->clear();
    CGCCPFcli->clear();
}

QString PainelCheque::codCliente() const
{
    return CodClienteCh->text().trimmed();
}

} // namespace pdv
