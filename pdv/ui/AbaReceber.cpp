#include "AbaReceber.h"

#include "PDVEnc.h"
#include "PainelCheque.h"
#include "PreencheParcelas.h"
#include "pdv/ui/GradeCampos.h"

#include "clients/AcessoCliente.h"
#include "pdv/CabecalhoPedido.h"
#include "pdv/FontesPreco.h"
#include "pdv/PrecosPdv.h"
#include "pdv/encerramento/ChecagensEncerramento.h"
#include "pdv/encerramento/FormasOrcamento.h"
#include "registers/AcessoCadastros.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace pdv {

using shell::TipoMensagem;

namespace {

QString parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(coluna);
    return shell::FExisteCampo(c, t, k) ? shell::FValorParametro(c, t, k).trimmed() : QString();
}

QLineEdit *campo(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(largura);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(largura + 2, u'9')) + 16);
    return e;
}

} // namespace

AbaReceber::AbaReceber(TFPDVEnc &form, db::Conexao &conexao, const DadosEncerramento &dados)
    : QObject(&form), m_form(form), m_conexao(conexao), m_dados(dados)
{
    m_encargoNoItem = FIncluiEncargoItem(FCarregaAjustesAcrescimo(conexao));
    criaControles();
    pergunta = [](const QString &q) { return shell::confirma(QStringLiteral("Confirmação"), q); };
}

void AbaReceber::criaControles()
{
    QWidget *quadro = m_form.TabReceber->findChild<QFrame *>(QStringLiteral("TabReceberQuadro"));
    auto *g = new QGridLayout(quadro);
    g->setHorizontalSpacing(10);
    CodCliente = campo(quadro, "CodCliente", 8);
    MostraCliente = new QLabel(quadro);
    MostraCliente->setObjectName(QStringLiteral("MostraCliente"));
    CodPrazo = campo(quadro, "CodPrazo", 3);
    MostraPrazo = new QComboBox(quadro);
    MostraPrazo->setObjectName(QStringLiteral("MostraPrazo"));
    MostraPrazo->setMinimumWidth(320);
    m_prazos = cadastros::FCondicoesPorDescricao(m_conexao);
    for (const auto &[codigo, descricao] : m_prazos)
        MostraPrazo->addItem(descricao);
    MostraPrazo->setCurrentIndex(-1);
    ValorRec = campo(quadro, "ValorRec", 14);
    ValorRec->setAlignment(Qt::AlignRight);
    ValorRec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), ValorRec));
    ContaCxa = campo(quadro, "ContaCxa", 9);
    ContaCxa->setInputMask(QStringLiteral("99.99.999;_"));
    TipoDocto = campo(quadro, "TipoDocto", 2);
    SenhaLibRec = campo(quadro, "SenhaLibRec", 20);
    SenhaLibRec->setEchoMode(QLineEdit::Password);
    BtLibRec = botaoPainel(quadro, "BtLibRec", QStringLiteral("&Liberação"));
    BtSenhaAlcada = botaoPainel(quadro, "BtSenhaAlcada", QStringLiteral("Senha Alçada"));
    LbSenhaRec = new QLabel(quadro);
    LbSenhaRec->setObjectName(QStringLiteral("LbSenhaRec"));
    BtParcelas = botaoPainel(quadro, "BtParcelas", QStringLiteral("&Inf. Parcelas"));
    // Alt+O is the form's agreement button.
    BtOkRec = botaoPainel(quadro, "BtOkRec", QStringLiteral("O&k"));
    BtCancRec = botaoPainel(quadro, "BtCancRec", QStringLiteral("&Cancelar"));
    Obs1 =
        new QLabel(QStringLiteral("Caso a venda tenha acréscimo, favor informá-lo antes de gerar o contas a "
                                  "receber."),
                   quadro);
    Obs1->setObjectName(QStringLiteral("Obs1"));
    Obs1->setWordWrap(true);
    Obs3 = new QLabel(
        QStringLiteral("Atenção: O Tipo de Operação que o PDV está usando não gera contas a "
                       "receber.\nO sistema só irá gerar contas a receber se este PDV for importado."),
        quadro);
    Obs3->setObjectName(QStringLiteral("Obs3"));
    Obs3->setWordWrap(true);
    LbGeraLiquidacaoAvista = new QLabel(quadro);
    LbGeraLiquidacaoAvista->setObjectName(QStringLiteral("LbGeraLiquidacaoAvista"));
    LbGeraLiquidacaoAvista->setWordWrap(true);

    int r = 0;
    g->addWidget(rotulo(quadro, QStringLiteral("C&liente"), CodCliente), r, 0);
    g->addWidget(CodCliente, r, 1);
    g->addWidget(MostraCliente, r++, 2, 1, 3);
    g->addWidget(rotulo(quadro, QStringLiteral("&Prazo"), CodPrazo), r, 0);
    g->addWidget(CodPrazo, r, 1);
    g->addWidget(MostraPrazo, r++, 2, 1, 3);
    g->addWidget(rotulo(quadro, QStringLiteral("&Valor"), ValorRec), r, 0);
    g->addWidget(ValorRec, r++, 1);
    LContaCxa = rotulo(quadro, QStringLiteral("Conta Cai&xa"), ContaCxa, "LContaCxa");
    g->addWidget(LContaCxa, r, 0);
    g->addWidget(ContaCxa, r++, 1);
    LbTipoDocto = rotulo(quadro, QStringLiteral("&Tipo Docto"), TipoDocto, "LbTipoDocto");
    g->addWidget(LbTipoDocto, r, 0);
    g->addWidget(TipoDocto, r++, 1);
    lbSenhaLibRec = rotulo(quadro, QStringLiteral("&Senha de liberação"), SenhaLibRec, "lbSenhaLibRec");
    g->addWidget(lbSenhaLibRec, r, 0);
    g->addWidget(SenhaLibRec, r, 1);
    g->addWidget(BtLibRec, r, 2);
    g->addWidget(BtSenhaAlcada, r++, 3);
    g->addWidget(LbSenhaRec, r++, 1, 1, 4);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtParcelas);
    botoes->addStretch(1);
    botoes->addWidget(BtOkRec);
    botoes->addWidget(BtCancRec);
    g->addLayout(botoes, r++, 0, 1, 5);
    g->addWidget(Obs1, r++, 0, 1, 5);
    g->addWidget(Obs3, r++, 0, 1, 5);
    g->addWidget(LbGeraLiquidacaoAvista, r++, 0, 1, 5);
    g->setColumnStretch(4, 1);
    g->setRowStretch(r, 1);

    connect(BtOkRec, &QPushButton::clicked, this, [this] { BtOkRecClick(); });
    connect(BtCancRec, &QPushButton::clicked, this, [this] { BtCancRecClick(); });
    connect(BtParcelas, &QPushButton::clicked, this, [this] { ParcelasInformadas = BtParcelasClick(); });
    connect(ValorRec, &QLineEdit::textEdited, this, [this] { ValorRecChange(); });
    connect(CodPrazo, &QLineEdit::textChanged, this, [this] { CodPrazoChange(); });
    connect(MostraPrazo, &QComboBox::activated, this, [this](int i) { MostraPrazoEscolhido(i); });
    connect(BtLibRec, &QPushButton::clicked, this, [this] {
        const shell::Sessao sessao = shell::sessaoAtual();
        const PedidoLiberacao p =
            pdv::BtLiberacaoClick(m_conexao, m_form.liberacoes(), AbaLiberacao::Receber, SenhaLibRec->text(),
                                  [this, &sessao](int codigo) {
                                      return FMontaDadosRequis(FDadosRequisicaoFechamento(
                                          m_conexao, sessao.UsuarioAtual, sessao.dataMovimento(), m_dados,
                                          m_form.estado(), codigo));
                                  });
        if (mostra(p))
            LbSenhaRec->setText(QString(p.rotulo).replace(u'\r', u'\n'));
        SenhaLibRec->setFocus();
    });
    connect(BtSenhaAlcada, &QPushButton::clicked, this, [this] {
        seguranca::TFSenhaAlcada alcada(m_conexao, &m_form);
        alcada.Modo = QStringLiteral("V");
        alcada.Pedido.descricaoPrazo = MostraPrazo->currentText();
        alcada.Pedido.totalVenda = m_form.estado().TotalVenda;
        alcada.exec();
        if (!alcada.Autorizado || !mostra(FConfereGerenteAlcada(m_conexao, alcada.Usuario)))
            return;
        PLiberaPorSupervisor(m_form.liberacoes());
        BtOkRecClick();
    });

    shell::TecladoDialogo &t = m_form.teclado();
    // Enter on an empty term opens the list on its first row; on a code, checks it and moves on.
    t.tecla(CodPrazo, Qt::Key_Return, [this] {
        if (CodPrazo->text().trimmed().isEmpty()) {
            MostraPrazo->setFocus();
            if (MostraPrazo->count() > 0) {
                MostraPrazo->setCurrentIndex(0);
                MostraPrazo->showPopup();
            }
        } else if (CodPrazoExit2()) {
            focoAposPrazo();
        }
        return true;
    });
    t.tecla(MostraPrazo, Qt::Key_Return, [this] {
        MostraPrazoEscolhido(MostraPrazo->currentIndex());
        return true;
    });
    t.confere(ValorRec, [this] { return ValorRecExit(); });
    // An account typed must be one of the cash accounts; an unknown one is cleared.
    t.confere(ContaCxa, [this] {
        const shell::Recusa r = pdv::CtaCxaVdVistaExit2(m_conexao, ContaCxa->text(),
                                                        ContaCxa->isVisible() && ContaCxa->isEnabled());
        if (r.limpaCampo)
            ContaCxa->clear();
        return mostra(r);
    });
    t.confere(CodCliente, [this] {
        if (!CodCliente->isEnabled())
            return true;
        const ClienteReceber c = pdv::CodClienteExit2(m_conexao, CodCliente->text(), true);
        CodCliente->setText(c.codigo);
        MostraCliente->setText(c.nome);
        return mostra(c);
    });
    t.tecla(SenhaLibRec, Qt::Key_Return, [this] {
        const SaidaSenhaLiberacao s = PSenhaLibRec(m_conexao, m_form.liberacoes(), SenhaLibRec->text());
        if (!s.mensagemRemota.isEmpty())
            shell::mostraMensagem(TipoMensagem::Informacao, {}, s.mensagemRemota);
        if (s.recusada()) {
            mostra(s);
            SenhaLibRec->clear();
        } else if (s.liberada) {
            BtOkRecClick();
        } else {
            BtOkRec->setFocus();
        }
        return true;
    });
}

Decimal AbaReceber::valor() const
{
    return FValorEntrada(QString(ValorRec->text()).remove(u'.'));
}

void AbaReceber::defineValor(const Decimal &v)
{
    m_semChange = true;
    ValorRec->setText(textoValor(v));
    m_semChange = false;
}

bool AbaReceber::mostra(const shell::Recusa &r)
{
    return shell::mostraRecusa(&m_form, r);
}

ContextoReceber AbaReceber::contexto() const
{
    ContextoReceber c;
    c.codTVenda = m_dados.pedido.cabecalho.codTVenda;
    c.tipoVendaVisivel = !c.codTVenda.trimmed().isEmpty();
    c.encargoNoItem = m_encargoNoItem;
    const QString cliente = CodCliente->text().trimmed();
    if (!cliente.isEmpty()) {
        const db::Resultado r = clientes::registroCliente(m_conexao, shell::FZeroEsquerda(cliente, 8));
        if (!r.vazio())
            c.prazoPgtoLiberado = r.primeira().texto(u"PRAZOPGTOLIBERADO").trimmed();
    }
    return c;
}

void AbaReceber::CodPrazoChange()
{
    const QString cod = CodPrazo->text().trimmed();
    {
        const QSignalBlocker b(MostraPrazo);
        int achado = -1;
        for (std::size_t i = 0; i < m_prazos.size(); ++i)
            if (m_prazos[i].first == cod)
                achado = int(i);
        MostraPrazo->setCurrentIndex(achado);
    }
    if (!CodPrazo->isEnabled() || cod.size() < 3)
        return;
    const PrazoReceber p = FLePrazoReceber(m_conexao, cod);
    if (!p.encontrado || p.aumentoPreco1 <= Decimal())
        return;
    // A surcharged term prices what is left again: the adjustment in force comes out first, so that
    // the new term's is not charged on top of the old one.
    EstadoEncerramento &e = m_form.estado();
    PRetiraAcrescimoPrazo(e);
    defineValor(e.TotalGeral - e.Desconto + e.Acrescimo - e.ValorPago);
    ValorRec->setEnabled(true);
    m_form.PValorTroco();
}

void AbaReceber::MostraPrazoEscolhido(int indice)
{
    if (indice < 0 || indice >= int(m_prazos.size()))
        return;
    CodPrazo->setText(m_prazos[std::size_t(indice)].first);
    if (CodPrazoExit2())
        focoAposPrazo();
}

void AbaReceber::focoAposPrazo()
{
    if (BtOkRec->hasFocus())
        return;
    if (!CodPrazo->text().trimmed().isEmpty() && ValorRec->isEnabled())
        ValorRec->setFocus();
    else
        BtOkRec->setFocus();
}

void AbaReceber::mostraReleases(bool visivel)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lbSenhaLibRec, SenhaLibRec, BtLibRec, BtSenhaAlcada})
        w->setVisible(visivel);
}

void AbaReceber::BtReceberClick()
{
    EstadoEncerramento &e = m_form.estado();
    const QString cliente = CodCliente->text().trimmed().isEmpty() ? m_dados.codCliente : CodCliente->text();
    if (!mostra(FClienteBloqueado(m_conexao, cliente)))
        return;
    if (!mostra(FVerificaFormaOrcamento(e.pedido, FCarregaFormasOrcamento(m_conexao), AbaOrcamento::Receber)))
        return;
    Decimal v;
    if (!mostra(PAbreReceber(e, v)))
        return;
    // Instalments standing (typed, or a quote's) keep the tab without the order's term.
    const bool comParcelas = ParcelasInformadas;
    ParcelasInformadas = false;
    defineValor(v);
    if (!comParcelas && CodPrazo->text().trimmed().isEmpty() && !m_dados.codPrazo.trimmed().isEmpty() &&
        m_dados.codPrazo.trimmed() != m_dados.codPrazoAVista)
        CodPrazo->setText(m_dados.codPrazo.trimmed());
    const PrazoReceber prazo = FLePrazoReceber(m_conexao, CodPrazo->text());
    if (!m_encargoNoItem && !CodPrazo->text().trimmed().isEmpty() && prazo.encontrado &&
        !prazo.aumentoPreco1.zero()) {
        PAplicaAcrescimoPrazo(e, v, prazo.aumentoPreco1);
        defineValor(v);
    }
    // A term whose surcharge is in the item prices was priced on the order screen: it stays.
    ValorRec->setEnabled(!m_encargoNoItem && !(prazo.encontrado && prazo.aumentoPreco1 > Decimal()));
    CodPrazo->setEnabled(!m_encargoNoItem);
    MostraPrazo->setEnabled(!m_encargoNoItem);
    if (const QString ch = m_form.PainelCh->CodClienteCh->text().trimmed(); !ch.isEmpty()) {
        CodCliente->setText(ch);
        MostraCliente->setText(m_form.PainelCh->MostraCliente1->text());
    }
    if (CodCliente->text().trimmed().isEmpty()) {
        CodCliente->setText(m_dados.codCliente);
        MostraCliente->setText(m_dados.nomeCliente);
    }
    CodCliente->setEnabled(m_clienteLivre || m_dados.codCliente.trimmed().isEmpty() ||
                           FClienteNaoIdentificado(m_dados.codCliente));
    m_form.PValorTroco();
    m_form.PMostraAba(m_form.TabReceber);
    mostraReleases(false);
    LbSenhaRec->clear();
    const bool contaCxa = parametro(m_conexao, "PARAFAT", "PEDIRCONTACXAF9PDV").toUpper() == u"S";
    LContaCxa->setVisible(contaCxa);
    ContaCxa->setVisible(contaCxa);
    const auto op = cadastros::FOperacaoCadastrada(m_conexao, m_dados.pedido.cabecalho.codOper);
    Obs3->setVisible(!op || op->geraRec.toUpper() != u"S");
    const bool tipoDoc = parametro(m_conexao, "PARAFAT", "TPDOCPDVN").isEmpty();
    LbTipoDocto->setVisible(tipoDoc);
    TipoDocto->setVisible(tipoDoc);
    const bool aVista = parametro(m_conexao, "PARACAD", "LIQUIDARDOCAVISTAREC") == u"2";
    LbGeraLiquidacaoAvista->setVisible(aVista);
    LbGeraLiquidacaoAvista->setText(
        QStringLiteral(
            "Atenção: O sistema está configurado para não gerar contas a receber de parcelas a vista. "
            "\nSó irá gerar contas a receber de vencimentos posteriores a ") +
        shell::sessaoAtual().DataMovAtual + QStringLiteral("."));
    m_form.BtLimpar->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{CodCliente, CodPrazo, ValorRec})
        if (w->isEnabled()) {
            w->setFocus();
            break;
        }
}

bool AbaReceber::CodPrazoExit2()
{
    if (!CodPrazo->isEnabled() || CodPrazo->text().trimmed().isEmpty())
        return true;
    QString cod = CodPrazo->text();
    const SaidaPrazoReceber s = FConferePrazoReceber(m_conexao, cod, contexto());
    if (s.recusada()) {
        CodPrazo->clear();
        mostra(s);
        // The box gives the focus back to whatever the window picks; the term is typed again.
        CodPrazo->setFocus();
        return false;
    }
    CodPrazo->setText(cod);
    if (m_encargoNoItem) // the field is then disabled: the order screen priced its term
        return true;
    EstadoEncerramento &e = m_form.estado();
    Decimal v = valor();
    PAplicaAcrescimoPrazo(e, v, s.prazo.aumentoPreco1);
    defineValor(v);
    ValorRec->setEnabled(s.prazo.aumentoPreco1 <= Decimal());
    m_form.PValorTroco();
    return true;
}

bool AbaReceber::ValorRecExit()
{
    Decimal v = valor();
    const shell::Recusa r = FValidaValorReceber(m_form.estado(), v);
    defineValor(v);
    return mostra(r);
}

void AbaReceber::ValorRecChange()
{
    if (m_semChange || m_form.estado().VlrAcrescimoPrazo.zero())
        return;
    PRetiraAcrescimoPrazo(m_form.estado());
    m_form.PValorTroco();
}

bool AbaReceber::BtParcelasClick()
{
    const ContextoReceber c = contexto();
    EstadoEncerramento &e = m_form.estado();
    Decimal v = valor();
    const shell::Recusa r = FPodeInformarParcelas(
        e, v, CodPrazo->text(), FTipoVendaAVista(m_conexao, c),
        FPrazoPermitidoTipoVenda(m_conexao, c, {}) &&
            m_conexao
                .consultar(QStringLiteral("SELECT FIRST 1 CODPRAZO FROM PRAZOSTIPOVENDA "
                                          "WHERE CODTVENDA = :T"),
                           {{QStringLiteral("T"), shell::FZeroEsquerda(c.codTVenda, 4)}})
                .vazio(),
        c.prazoPgtoLiberado);
    defineValor(v);
    if (!mostra(r))
        return false;
    TFPreencheParcelas dlg(&m_form);
    dlg.setWindowTitle(QStringLiteral("Parcelas do Faturamento Pdv"));
    const bool geraAVista = parametro(m_conexao, "PARACAD", "LIQUIDARDOCAVISTAREC") != u"2";
    if (!dlg.FPreencheParcelas(e.ArrayParcelas, v, false, geraAVista))
        return false;
    return mostra(FConfereSomaParcelas(e, v));
}

void AbaReceber::BtOkRecClick()
{
    EstadoEncerramento &e = m_form.estado();
    if (!ValorRecExit())
        return;
    if (CodCliente->isEnabled()) {
        const ClienteReceber c = pdv::CodClienteExit2(m_conexao, CodCliente->text(), true);
        CodCliente->setText(c.codigo);
        MostraCliente->setText(c.nome);
        if (!mostra(c) || c.codigo.isEmpty()) {
            CodCliente->setFocus();
            return;
        }
    }
    if (!CodPrazoExit2())
        return;
    const shell::Sessao sessao = shell::sessaoAtual();
    const QString cliente = shell::FZeroEsquerda(CodCliente->text().trimmed(), 8);
    if (!CodCliente->isEnabled()) {
        const ParametrosCabecalho pc = FCarregaParametrosCabecalho(m_conexao, sessao.CodEmpresaAtual);
        Atraso a;
        a.clienteAtrasoPdv = parametro(m_conexao, "PARAFAT", "CLIENTEATRASOPDV").toInt();
        a.emDebito =
            a.clienteAtrasoPdv >= 1 && FClienteEmDebito(ContextoCabecalho{m_conexao, sessao, pc}, cliente);
        a.pergunta = pergunta;
        a.liberacao = liberacao ? liberacao : [this](const QString &motivo) {
            seguranca::TFInfSenha dlg(m_conexao, &m_form);
            dlg.CodSenha = motivo;
            dlg.FSolicitaSenha();
            return dlg.LiberacaoConcedida;
        };
        if (!mostra(FVerificaClienteAtraso(a, ClienteAtrasoLiberado, m_form.liberacoes()))) {
            PLimpaReceber();
            return;
        }
    }
    const bool comPrazo = !CodPrazo->text().trimmed().isEmpty();
    if (!comPrazo && !(ParcelasInformadas && FConfereSomaParcelas(e, valor()).aceita())) {
        ParcelasInformadas = BtParcelasClick();
        if (!ParcelasInformadas)
            return;
    }
    int dias = 0;
    if (comPrazo) {
        PLimpaPrazoAoFinal(e);
        dias = FDiasPrazoReceber(FLePrazoReceber(m_conexao, CodPrazo->text()));
    }
    LimiteReceber l{parametro(m_conexao, "PARAFAT", "CHECALIMITECLIENTE").toUpper(),
                    parametro(m_conexao, "PARAFAT", "CHECALIMITECLIENTECHEQUE").toUpper()};
    DadosLimiteReceber d;
    d.codEmpresa = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    d.codCliente = cliente;
    d.nomeCliente = MostraCliente->text();
    d.codPrazo = CodPrazo->text().trimmed();
    d.valorRec = valor();
    d.dias = dias;
    d.primeiraParcelaComData = !e.ArrayParcelas.vazia() && !e.ArrayParcelas[0].vazia();
    d.senhaRec = SenhaLibRec->isVisible() ? SenhaLibRec->text() : QString();
    d.dataMovimento = sessao.dataMovimento();
    const ChecagemLimite c = FChecaLimiteReceber(m_conexao, m_form.liberacoes(), e, l, d);
    if (c.recusada()) {
        if (c.mostraLiberacao)
            mostraReleases(true);
        mostra(c);
        if (c.cancela) {
            defineValor(Decimal());
            BtCancRecClick();
        }
        return;
    }
    Decimal v = valor();
    m_form.PTrocaClienteTela(CodCliente->text().trimmed(), MostraCliente->text(), CodPrazo->text().trimmed(),
                             CodPrazo->text().trimmed().isEmpty() ? QString() : MostraPrazo->currentText());
    m_form.PCopiaClienteCheque();
    const PrazoReceber prazo = FLePrazoReceber(m_conexao, CodPrazo->text());
    if (!m_encargoNoItem && comPrazo && prazo.encontrado)
        PAplicaAcrescimoPrazo(e, v, prazo.aumentoPreco1);
    PConfirmaReceber(e, v);
    m_form.PValorTroco();
    m_form.PVoltaEncerramento();
    // The cash typed before is in Valor Pago; a "0" here would read as no cash at all.
    m_form.Entrada->clear();
    m_form.Entrada->setFocus();
}

void AbaReceber::BtCancRecClick()
{
    pdv::BtCancRecClick(m_form.estado());
    CodCliente->setText(m_dados.codCliente);
    ParcelasInformadas = false;
    m_form.PValorTroco();
    m_form.PVoltaEncerramento();
    m_form.Entrada->setFocus();
}

void AbaReceber::PLimpaReceber()
{
    EstadoEncerramento &e = m_form.estado();
    e.ReceberInformado = false;
    CodCliente->setText(m_dados.codCliente);
    CodPrazo->clear();
    ValorRec->clear();
    e.TotalReceber = Decimal();
    m_form.PValorTroco();
    m_form.PVoltaEncerramento();
}

} // namespace pdv
