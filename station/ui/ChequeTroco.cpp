#include "ChequeTroco.h"

#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace posto {

using shell::ModoTela;
using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

QString empresa()
{
    return shell::sessaoAtual().CodEmpresaAtual;
}

// The masked date as typed: blank when only the mask's separators are left.
bool dataEmBranco(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

// A blank registration date gets today's on entering it, as the clerk registers the sheets the
// day they arrive.
class DataDeHoje : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *e = qobject_cast<QLineEdit *>(objeto);
        if (evento->type() == QEvent::FocusIn && e && e->isEnabled() && dataEmBranco(e))
            e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        return false;
    }
};

} // namespace

TFChequeTroco::TFChequeTroco(QWidget *parent) : TFrmModos(parent)
{
    // Its level is kept under the menu's name for it.
    setObjectName(QStringLiteral("ChTroco"));
    setWindowTitle(QStringLiteral("Cadastro de Cheque Troco"));
    const MoldeModos molde = FMontaMolde(this);
    auto *grade = new QGridLayout(molde.corpo);
    const auto campo = [&](QLineEdit *&e, const char *nome, const char *rotulo, int largura, int linha) {
        e = new QLineEdit(molde.corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(largura);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(largura + 2, u'0')) + 16);
        grade->addWidget(new QLabel(QString::fromUtf8(rotulo), molde.corpo), linha, 0);
        grade->addWidget(e, linha, 1);
    };
    const auto lista = [&](QComboBox *&l, const char *nome, int linha) {
        l = new QComboBox(molde.corpo);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(30, u'M')));
        grade->addWidget(l, linha, 2);
    };
    // Each list right after its code, so Enter goes code, list, next code.
    campo(CodBanco, "CodBanco", "Banco:", 4, 0);
    lista(MostraBanco, "MostraBanco", 0);
    campo(CodAgencia, "CodAgencia", "Agência:", 5, 1);
    lista(MostraAgencia, "MostraAgencia", 1);
    campo(CodConta, "CodConta", "Conta:", 15, 2);
    lista(MostraConta, "MostraConta", 2);
    campo(NumCheque, "NumCheque", "Número:", 10, 3);
    DtCadastro = new QLineEdit(molde.corpo);
    DtCadastro->setObjectName(QStringLiteral("DtCadastro"));
    DtCadastro->setInputMask(QStringLiteral("99/99/9999;_"));
    DtCadastro->setFixedWidth(DtCadastro->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                              16);
    DtCadastro->installEventFilter(new DataDeHoje(DtCadastro));
    grade->addWidget(new QLabel(QStringLiteral("Data:"), molde.corpo), 4, 0);
    grade->addWidget(DtCadastro, 4, 1);
    LbEmitido = new QLabel(QStringLiteral("Emitido"), molde.corpo);
    LbEmitido->setObjectName(QStringLiteral("LbEmitido"));
    LbEmitido->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
    grade->addWidget(LbEmitido, 3, 2, 2, 1);
    grade->setColumnStretch(2, 1);
    GridCheque =
        FPainelPesquisa(this, molde.externo, m_painelPesquisa, QStringLiteral("GridCheque"),
                        {QStringLiteral("Código Banco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                         QStringLiteral("Número Cheque"), QStringLiteral("Data"), QStringLiteral("Emitido")});
    m_painelPesquisa->hide();
    LbStatus = FRotuloStatus(this, molde.externo);
    LinhaBotoes linha1(this, molde.externo), linha2(this, molde.externo);
    BtInc = linha1("BtInc", "&Inclusão");
    BtAlt = linha1("BtAlt", "&Alteração");
    BtExc = linha1("BtExc", "&Exclusão");
    BtCons = linha1("BtCons", "&Consulta");
    BtPesq = linha1("BtPesq", "&Pesquisa");
    BtLista = linha1("BtLista", "&Lista");
    BtOk = linha2("BtOk", "&Ok");
    BtCancelar = linha2("BtCancelar", "&Cancelar");
    BtAnterior = linha2("BtAnterior", "A&nterior");
    BtProximo = linha2("BtProximo", "&Próximo");
    BtVoltar = linha2("BtVoltar", "Voltar");
    BtSair = linha2("BtSair", "&Sair");
    // F2 to F5 start the modes; F6 lists and F8 searches, none of them shown in the captions.
    ligaBotoesModo(BtInc, BtAlt, BtExc, BtCons, [this](ModoTela m) { PAtivaModo(m); });
    defineTeclaF(6, BtLista);
    defineTeclaF(8, BtPesq);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtPesq, &QPushButton::clicked, this, [this] { BtPesquisaClick(); });
    connect(BtLista, &QPushButton::clicked, this, [this] { BtListaClick(); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { navega(-1); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { navega(1); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(GridCheque, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { escolhe(l); });
    connect(CodBanco, &QLineEdit::textChanged, this, [this](const QString &codigo) {
        mostraCodigo(MostraBanco, codigo);
        enchePorCodigo(MostraAgencia,
                       CnCorvane() ? FAgenciasCheque(*CnCorvane(), codigo) : std::vector<OpcaoCheque>{},
                       CodAgencia->text());
        enchePorCodigo(MostraConta,
                       CnCorvane() ? FContasCheque(*CnCorvane(), empresa(), codigo, CodAgencia->text())
                                   : std::vector<OpcaoCheque>{},
                       CodConta->text());
    });
    connect(CodAgencia, &QLineEdit::textChanged, this, [this](const QString &codigo) {
        mostraCodigo(MostraAgencia, codigo);
        enchePorCodigo(MostraConta,
                       CnCorvane() ? FContasCheque(*CnCorvane(), empresa(), CodBanco->text(), codigo)
                                   : std::vector<OpcaoCheque>{},
                       CodConta->text());
    });
    connect(CodConta, &QLineEdit::textChanged, this,
            [this](const QString &codigo) { mostraCodigo(MostraConta, codigo); });
    connect(MostraBanco, &QComboBox::activated, this,
            [this](int i) { escolheNaLista(MostraBanco, CodBanco, i); });
    connect(MostraAgencia, &QComboBox::activated, this,
            [this](int i) { escolheNaLista(MostraAgencia, CodAgencia, i); });
    connect(MostraConta, &QComboBox::activated, this,
            [this](int i) { escolheNaLista(MostraConta, CodConta, i); });
    PHabilitaOpcao();
    resize(sizeHint());
}

void TFChequeTroco::enchePorCodigo(QComboBox *lista, const std::vector<OpcaoCheque> &opcoes,
                                   const QString &codigo)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const OpcaoCheque &o : opcoes)
        lista->addItem(o.nome, o.codigo);
    mostraCodigo(lista, codigo);
}

void TFChequeTroco::mostraCodigo(QComboBox *lista, const QString &codigo)
{
    const QSignalBlocker bloqueio(lista);
    lista->setCurrentIndex(codigo.isEmpty() ? -1 : lista->findData(codigo));
}

void TFChequeTroco::escolheNaLista(QComboBox *lista, QLineEdit *campo, int indice)
{
    if (indice < 0 || !campo->isEnabled())
        return;
    const QString codigo = lista->itemData(indice).toString();
    if (codigo != campo->text()) {
        // The agency and account typed before belong to the old bank (agency).
        if (campo == CodBanco)
            CodAgencia->clear();
        if (campo == CodBanco || campo == CodAgencia)
            CodConta->clear();
    }
    campo->setText(codigo);
    // A pick is checked as the code's Enter would check it.
    FConfereChave(campo);
}

void TFChequeTroco::showEvent(QShowEvent *evento)
{
    TFrmModos::showEvent(evento);
    leNivelAcesso();
    // The connection is set after construction: the banks are read once shown.
    if (CnCorvane() && MostraBanco->count() == 0)
        enchePorCodigo(MostraBanco, FBancosCheque(*CnCorvane()), CodBanco->text());
    if (m_modo == ModoTela::Nenhum && !m_escolhido)
        PHabilitaOpcao();
}

ChequeTroco TFChequeTroco::doForm() const
{
    return {CodBanco->text(),
            CodAgencia->text(),
            CodConta->text(),
            NumCheque->text(),
            QDate::fromString(DtCadastro->text(), QStringLiteral("dd/MM/yyyy")),
            {}};
}

void TFChequeTroco::mostra(const ChequeTroco &c)
{
    CodBanco->setText(c.banco);
    CodAgencia->setText(c.agencia);
    CodConta->setText(c.conta);
    NumCheque->setText(c.numero);
    DtCadastro->setText(c.cadastro.toString(QStringLiteral("dd/MM/yyyy")));
    LbEmitido->setVisible(c.emitido == QLatin1String("S"));
}

void TFChequeTroco::limpa(bool tudo)
{
    if (tudo) {
        for (QLineEdit *e : {CodBanco, CodAgencia, CodConta, DtCadastro})
            e->clear();
    }
    NumCheque->clear();
    LbEmitido->hide();
}

void TFChequeTroco::habilitaCampos(bool chave, bool data)
{
    for (QLineEdit *e : {CodBanco, CodAgencia, CodConta, NumCheque})
        e->setEnabled(chave);
    for (QComboBox *l : {MostraBanco, MostraAgencia, MostraConta})
        l->setEnabled(chave);
    DtCadastro->setEnabled(data);
}

void TFChequeTroco::PHabilitaOpcao()
{
    m_modo = ModoTela::Nenhum;
    m_escolhido = false;
    m_repete = false;
    limpa(true);
    habilitaCampos(false, false);
    for (QPushButton *b : {BtInc, BtAlt, BtExc})
        habilita(b, true);
    habilita(BtLista, true);
    BtCons->setEnabled(true);
    BtPesq->setEnabled(true);
    for (QPushButton *b : {BtOk, BtCancelar, BtAnterior, BtProximo})
        b->setEnabled(false);
    BtAnterior->hide();
    BtProximo->hide();
    BtVoltar->hide();
    m_painelPesquisa->hide();
    LbStatus->clear();
}

void TFChequeTroco::PAtivaModo(ModoTela modo)
{
    const bool escolhido = m_escolhido && modo != ModoTela::Inclusao && modo != ModoTela::Consulta;
    const bool repete = m_repete && modo == ModoTela::Inclusao;
    const ChequeTroco atual = doForm();
    m_modo = modo;
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    static const std::map<ModoTela, QString> textos = {{ModoTela::Inclusao, QStringLiteral("Inclusão")},
                                                       {ModoTela::Alteracao, QStringLiteral("Alteração")},
                                                       {ModoTela::Exclusao, QStringLiteral("Exclusão")},
                                                       {ModoTela::Consulta, QStringLiteral("Consulta")}};
    LbStatus->setText(textoStatus(textos, modo));
    if (escolhido && CnCorvane()) {
        // On the cheque shown: the key stays, only its date may change.
        const ChequeDoNumero n = FConfereNumeroCheque(*CnCorvane(), empresa(), atual, modo);
        if (!shell::mostraRecusa(this, n)) {
            BtCancelarClick();
            return;
        }
        if (modo == ModoTela::Exclusao) {
            FConfereChave(NumCheque);
            return;
        }
        habilitaCampos(false, true);
        BtOk->setEnabled(true);
        DtCadastro->setFocus();
        return;
    }
    m_escolhido = false;
    BtOk->setEnabled(true);
    habilitaCampos(true, modo == ModoTela::Inclusao || modo == ModoTela::Alteracao);
    if (repete) {
        limpa(false);
        NumCheque->setFocus();
        return;
    }
    limpa(true);
    CodBanco->setFocus();
}

bool TFChequeTroco::FConfereChave(QLineEdit *campo)
{
    if (!CnCorvane() || !campo->isEnabled())
        return true;
    ChequeTroco c = doForm();
    const shell::Recusa chave = FConfereContaCheque(*CnCorvane(), empresa(), c, false);
    CodBanco->setText(c.banco);
    CodAgencia->setText(c.agencia);
    if (!shell::mostraRecusa(this, chave))
        return false;
    if (campo != NumCheque)
        return true;
    const ChequeDoNumero n = FConfereNumeroCheque(*CnCorvane(), empresa(), c, m_modo);
    if (n.registrado && m_modo != ModoTela::Inclusao)
        mostra(*n.registrado);
    if (!shell::mostraRecusa(this, n)) {
        if (n.registrado && m_modo == ModoTela::Alteracao)
            BtCancelarClick();
        return false;
    }
    if (m_modo == ModoTela::Alteracao) {
        habilitaCampos(false, true);
        DtCadastro->setFocus();
    } else if (m_modo == ModoTela::Consulta) {
        habilitaCampos(false, false);
        m_escolhido = true;
        habilita(BtAlt, true);
        habilita(BtExc, true);
    } else if (m_modo == ModoTela::Exclusao) {
        if (shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão do cheque?"))) {
            try {
                PExcluiChequeTroco(*CnCorvane(), empresa(), c);
            } catch (const shell::ErroNegocio &e) {
                mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
            }
        }
        BtCancelarClick();
    }
    return true;
}

void TFChequeTroco::BtOkClick()
{
    if (!CnCorvane())
        return;
    if (m_modo == ModoTela::Consulta || m_modo == ModoTela::Exclusao) {
        FConfereChave(NumCheque);
        return;
    }
    ChequeTroco c = doForm();
    if (!shell::mostraRecusa(this, FConfereContaCheque(*CnCorvane(), empresa(), c, true)))
        return;
    if (m_modo == ModoTela::Inclusao &&
        !shell::mostraRecusa(this, FConfereNumeroCheque(*CnCorvane(), empresa(), c, m_modo)))
        return;
    if (c.numero.trimmed().isEmpty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("O Número do cheque deve ser preenchido."));
        NumCheque->setFocus();
        return;
    }
    if (dataEmBranco(DtCadastro) || !c.cadastro.isValid()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       dataEmBranco(DtCadastro) ? QStringLiteral("A data não pode ficar em branco")
                                                : QStringLiteral("Data do Cadastro inválida.  "));
        DtCadastro->setFocus();
        return;
    }
    try {
        PGravaChequeTroco(*CnCorvane(), empresa(), c, shell::globais().ControleTurnoAtual,
                          m_modo == ModoTela::Inclusao);
    } catch (const shell::ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return;
    }
    if (m_modo == ModoTela::Inclusao) {
        // The next sheet of the same account: only its number is asked.
        m_repete = true;
        PAtivaModo(ModoTela::Inclusao);
        return;
    }
    PHabilitaOpcao();
}

void TFChequeTroco::BtCancelarClick()
{
    PHabilitaOpcao();
    BtInc->setFocus();
}

void TFChequeTroco::BtPesquisaClick()
{
    if (!CnCorvane())
        return;
    m_cheques = FChequesTroco(*CnCorvane());
    if (m_cheques.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("Não existem cheques trocos cadastrados."));
        return;
    }
    GridCheque->setRowCount(int(m_cheques.size()));
    for (int l = 0; l < int(m_cheques.size()); ++l) {
        const ChequeTroco &c = m_cheques[std::size_t(l)];
        const QString v[] = {c.banco,
                             c.agencia,
                             c.conta,
                             c.numero,
                             c.cadastro.toString(QStringLiteral("dd/MM/yyyy")),
                             c.emitido == QLatin1String("N") ? QStringLiteral("Não") : QStringLiteral("Sim")};
        for (int k = 0; k < 6; ++k)
            GridCheque->setItem(l, k, new QTableWidgetItem(v[k]));
    }
    LbStatus->setText(QStringLiteral("Pesquisa"));
    m_painelPesquisa->show();
    BtVoltar->show();
    GridCheque->setFocus();
    GridCheque->selectRow(0);
}

void TFChequeTroco::escolhe(int indice)
{
    if (indice < 0 || indice >= int(m_cheques.size()))
        return;
    m_indice = indice;
    m_painelPesquisa->hide();
    BtVoltar->hide();
    mostra(m_cheques[std::size_t(indice)]);
    habilitaCampos(false, false);
    m_modo = ModoTela::Pesquisa;
    m_escolhido = true;
    for (QPushButton *b : {BtInc, BtPesq, BtLista, BtCons})
        b->setEnabled(false);
    habilita(BtAlt, true);
    habilita(BtExc, true);
    BtCancelar->setEnabled(true);
    BtAnterior->show();
    BtProximo->show();
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    BtProximo->setFocus();
}

void TFChequeTroco::navega(int passo)
{
    if (m_cheques.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("Não há nenhum cheque cadastrado !"));
        return;
    }
    int j = m_indice + passo;
    if (j < 0 || j >= int(m_cheques.size())) {
        QApplication::beep(); // round to the other end
        j = j < 0 ? int(m_cheques.size()) - 1 : 0;
    }
    escolhe(j);
}

void TFChequeTroco::BtListaClick()
{
    if (!CnCorvane())
        return;
    const std::vector<ChequeTroco> cheques = FChequesTroco(*CnCorvane());
    const shell::Sessao s = shell::sessaoAtual();
    impressao::FExecutaRelatorioTexto(
        *CnCorvane(), QStringLiteral("FChequeTroco"),
        [&](impressao::TPrintFast &pf) { PPreparaListaCheques(pf, s.NomeFilialAtual, s.TituloSistema); },
        [&](impressao::TPrintFast &pf) { PImprimeListaCheques(pf, cheques); });
    window()->activateWindow();
}

bool TFChequeTroco::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == GridCheque) {
        escolhe(GridCheque->currentRow());
        return true;
    }
    for (QLineEdit *e : {CodBanco, CodAgencia, CodConta, NumCheque})
        if (foco == e && e->isEnabled()) {
            if (FConfereChave(e) && e->isEnabled())
                focusNextChild();
            return true;
        }
    // A list reached with its code blank drops down; otherwise Enter goes on.
    for (auto [lista, codigo] : {std::pair{MostraBanco, CodBanco}, std::pair{MostraAgencia, CodAgencia},
                                 std::pair{MostraConta, CodConta}})
        if (foco == lista && codigo->text().trimmed().isEmpty() && lista->count() > 0) {
            lista->showPopup();
            return true;
        }
    if (foco == DtCadastro && DtCadastro->isEnabled() && dataEmBranco(DtCadastro)) {
        DtCadastro->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        return true;
    }
    return TFrmModos::FTeclaEnter(tecla);
}

bool TFChequeTroco::FTeclaEsc(int &tecla)
{
    if (m_modo != ModoTela::Nenhum || m_painelPesquisa->isVisible() || m_escolhido) {
        BtCancelarClick();
        return true;
    }
    return TFrmModos::FTeclaEsc(tecla);
}

} // namespace posto
