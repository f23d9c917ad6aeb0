#include "fiscal/utilitarios/ui/AbertFecham.h"

#include "fiscal/utilitarios/ui/PaginaTermo.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace fiscal {

namespace {

// The clerk's choice of where the page goes.
bool imprimeNoDestino(QWidget *pai, const RegistroTermo &r)
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Output Options"),
                      QStringLiteral("Onde deseja emitir o termo?"), QMessageBox::NoButton, pai);
    QPushButton *visualizar = caixa.addButton(QStringLiteral("&Visualizar"), QMessageBox::AcceptRole);
    QPushButton *naImpressora = caixa.addButton(QStringLiteral("&Impressora"), QMessageBox::AcceptRole);
    QPushButton *pdf = caixa.addButton(QStringLiteral("&PDF"), QMessageBox::AcceptRole);
    QPushButton *cancelar = caixa.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(visualizar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == pdf) {
        const QString arquivo =
            QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar o termo em PDF"),
                                         QStringLiteral("Termo.pdf"), QStringLiteral("PDF (*.pdf)"));
        if (arquivo.isEmpty())
            return false;
        if (!gravaTermoPdf(arquivo, r)) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, {},
                                  QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
            return false;
        }
        return true;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    if (caixa.clickedButton() == visualizar) {
        QPrintPreviewDialog dlg(&impressora, pai);
        dlg.setWindowTitle(QStringLiteral("Report Preview"));
        dlg.setWindowState(Qt::WindowMaximized);
        if (auto *vista = dlg.findChild<QPrintPreviewWidget *>())
            vista->setZoomFactor(1.0);
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                         [&r](QPrinter *p) { desenhaTermo(*p, r); });
        // Accepted only when printed from the preview.
        return dlg.exec() == QDialog::Accepted;
    }
    if (caixa.clickedButton() == naImpressora) {
        QPrintDialog dlg(&impressora, pai);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        desenhaTermo(impressora, r);
        return true;
    }
    return false;
}

} // namespace

TFrmAbertFecham::ImprimeTermo &TFrmAbertFecham::imprimeTermo()
{
    static ImprimeTermo f = imprimeNoDestino;
    return f;
}

TFrmAbertFecham::TFrmAbertFecham(QWidget *parent) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FrmAbertFecham"));
    setWindowTitle(QStringLiteral("Termo de Abertura e Fechamento"));
    auto *raiz = new QVBoxLayout(this);
    GrupoTermo = new QGroupBox(QStringLiteral("Termo de"), this);
    GrupoTermo->setObjectName(QStringLiteral("RGTermo"));
    auto *lt = new QHBoxLayout(GrupoTermo);
    RGTermo = new QButtonGroup(GrupoTermo);
    for (const auto &[id, texto] :
         {std::pair{0, QStringLiteral("Abertura")}, std::pair{1, QStringLiteral("Encerramento")}}) {
        auto *r = new QRadioButton(texto, GrupoTermo);
        RGTermo->addButton(r, id);
        lt->addWidget(r);
    }
    RGTermo->button(0)->setChecked(true);
    raiz->addWidget(GrupoTermo);

    auto *campos = new QFormLayout;
    const QRegularExpression digitos(QStringLiteral("[0-9 ]*"));
    EdtNumOrd = new QLineEdit(this);
    EdtNumOrd->setObjectName(QStringLiteral("EdtNumOrd"));
    EdtNumOrd->setMaxLength(9);
    EdtNumOrd->setFixedWidth(110);
    EdtNumOrd->setValidator(new QRegularExpressionValidator(digitos, EdtNumOrd));
    EdtDataEmissao = new shell::EditorData(this);
    EdtDataEmissao->setObjectName(QStringLiteral("EdtDataEmissao"));
    EdtDataEmissao->setFixedWidth(110);
    EdtNumFolha = new QLineEdit(this);
    EdtNumFolha->setObjectName(QStringLiteral("EdtNumFolha"));
    EdtNumFolha->setMaxLength(6);
    EdtNumFolha->setFixedWidth(90);
    EdtNumFolha->setValidator(new QRegularExpressionValidator(digitos, EdtNumFolha));
    EdtDistribuidora = new QLineEdit(this);
    EdtDistribuidora->setObjectName(QStringLiteral("EdtDistribuidora"));
    EdtDistribuidora->setMaxLength(100);
    EdtDistribuidora->setMinimumWidth(420);
    connect(EdtDistribuidora, &QLineEdit::textEdited, EdtDistribuidora, [this](const QString &t) {
        const int pos = EdtDistribuidora->cursorPosition();
        EdtDistribuidora->setText(t.toUpper());
        EdtDistribuidora->setCursorPosition(pos);
    });
    campos->addRow(QStringLiteral("Nº de ordem:"), EdtNumOrd);
    campos->addRow(QStringLiteral("Data da emissão:"), EdtDataEmissao);
    campos->addRow(QStringLiteral("Nº de folhas:"), EdtNumFolha);
    campos->addRow(QStringLiteral("Distribuidora:"), EdtDistribuidora);
    raiz->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtLista = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtLista->setObjectName(QStringLiteral("BtLista"));
    BtLista->setToolTip(QStringLiteral("F6 Imprimir"));
    BitBtn2 = new QPushButton(QStringLiteral("&Limpar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Limpa as informções"));
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    btSair->setObjectName(QStringLiteral("btSair"));
    btSair->setToolTip(QStringLiteral("Sai desta tela"));
    for (QPushButton *b : {BtLista, BitBtn2, btSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    defineTeclaF(6, BtLista);

    // By the mouse or the arrow keys alike.
    connect(RGTermo, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado && m_conexao)
            RGTermoClick();
    });
    connect(BtLista, &QPushButton::clicked, this, [this] { BtListaClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        PLimpaTermo();
        EdtNumOrd->setFocus();
    });
    connect(btSair, &QPushButton::clicked, this, &TFrmAbertFecham::fecha);
}

void TFrmAbertFecham::PInicializa(db::Conexao &conexao)
{
    m_conexao = &conexao;
    defineConexao(&conexao);
    EdtDataEmissao->defineValor(QDate::currentDate());
    EdtNumOrd->setText(QString::number(FUltimaOrdemLMC(conexao, shell::sessaoAtual().CodEmpresaAtual) + 1));
}

Termo TFrmAbertFecham::termo() const
{
    return RGTermo->checkedId() == 1 ? Termo::Encerramento : Termo::Abertura;
}

void TFrmAbertFecham::RGTermoClick()
{
    EdtNumOrd->setText(
        QString::number(FOrdemProposta(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, termo())));
}

bool TFrmAbertFecham::FValidaNumOrdem()
{
    if (EdtNumOrd->text().trimmed().isEmpty())
        RGTermoClick();
    return shell::mostraRecusa(
        this, FConfereNumeroTermo(EdtNumOrd->text(), EdtNumOrd->objectName(),
                                  QStringLiteral("Campo Nº de ordem não pode ficar em branco."),
                                  QStringLiteral("Nº de ordem")));
}

bool TFrmAbertFecham::FValidaDataEmissao()
{
    return shell::FValidaData(EdtDataEmissao, QStringLiteral("Data de Emissão"));
}

bool TFrmAbertFecham::FValidaNumFolhas()
{
    return shell::mostraRecusa(this, FConfereNumeroTermo(EdtNumFolha->text(), EdtNumFolha->objectName(),
                                                         kMsgFolhasEmBranco, QStringLiteral("Nº de folhas")));
}

bool TFrmAbertFecham::FValidaDistribuidora()
{
    if (!EdtDistribuidora->text().trimmed().isEmpty())
        return true;
    return shell::mostraRecusa(
        this, shell::Recusa::de(QStringLiteral("Campo distribuidora não pode ficar em branco."),
                                EdtDistribuidora->objectName(), shell::TipoMensagem::Informacao));
}

void TFrmAbertFecham::PLimpaTermo()
{
    EdtNumOrd->clear();
    EdtNumFolha->clear();
    EdtDistribuidora->clear();
    EdtDataEmissao->defineValor(QDate());
}

bool TFrmAbertFecham::BtListaClick()
{
    if (!FValidaNumOrdem() || !FValidaDataEmissao() || !FValidaNumFolhas() || !FValidaDistribuidora())
        return false;
    db::Conexao &conexao = *CnCorvane();
    const QString empresa = shell::sessaoAtual().CodEmpresaAtual;
    const std::optional<FilialTermo> filial = FFilialTermo(conexao, empresa);
    if (!filial) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, QStringLiteral("Empresa não Cadastrada !"));
        return false;
    }
    EntradaTermo entrada;
    entrada.termo = termo();
    entrada.ordem = EdtNumOrd->text().trimmed().toInt();
    entrada.emissao = EdtDataEmissao->valor();
    entrada.numFolhas = EdtNumFolha->text();
    entrada.distribuidora = EdtDistribuidora->text();
    const RegistroTermo registro = FRegistroTermo(*filial, entrada);
    // A cancelled print leaves the book's number as it was.
    if (!imprimeTermo()(this, registro))
        return false;
    try {
        shell::PExecutaUnidade(conexao, [&] { PAtualizaOrdemLMC(conexao, empresa, registro.ordemLmc); });
    } catch (const std::exception &e) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("Erro ao atualizar a ordem do LMC.\r") +
                                  (negocio ? negocio->texto() : QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

bool TFrmAbertFecham::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    const std::pair<QWidget *, std::function<bool()>> checagens[] = {
        {EdtNumOrd, [this] { return FValidaNumOrdem(); }},
        {EdtDataEmissao, [this] { return FValidaDataEmissao(); }},
        {EdtNumFolha, [this] { return FValidaNumFolhas(); }},
        {EdtDistribuidora, [this] { return FValidaDistribuidora(); }},
    };
    for (const auto &[campo, checa] : checagens)
        if (foco == campo && !checa())
            return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFrmAbertFecham::FTeclaEsc(int &tecla)
{
    const bool preenchido = !EdtNumOrd->text().trimmed().isEmpty() ||
                            !EdtNumFolha->text().trimmed().isEmpty() ||
                            !EdtDistribuidora->text().trimmed().isEmpty() || !EdtDataEmissao->vazio();
    if (preenchido) {
        PLimpaTermo();
        EdtNumOrd->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace fiscal
