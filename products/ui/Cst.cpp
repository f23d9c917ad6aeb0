#include "Cst.h"

#include "products/Cst.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"), texto);
}

} // namespace

TFCST_CFOP::TFCST_CFOP(db::Conexao &conexao, const QString &codigo, const QStringList &cfops,
                       bool somenteLeitura, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_cfops(cfops)
{
    setObjectName(QStringLiteral("FCST_CFOP"));
    setWindowTitle(QStringLiteral("Inclusão de CFOP para CST"));
    m_cfops.sort();

    CodCFOP = new QLineEdit(this);
    CodCFOP->setObjectName(QStringLiteral("CodCFOP"));
    CodCFOP->setMaxLength(4);
    MostraCFOP = new QComboBox(this);
    MostraCFOP->setObjectName(QStringLiteral("MostraCFOP"));
    MostraCFOP->view()->setMinimumWidth(220);
    MostraCFOP->addItem(QString(), QString());
    for (const auto &[cfop, descricao] : cadastros::FCfops(conexao))
        MostraCFOP->addItem(descricao, cfop);
    // The code typed shows its description; a pick in the list writes its code.
    connect(CodCFOP, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int i = MostraCFOP->findData(shell::FZeroEsquerda(t.trimmed(), 4));
        MostraCFOP->setCurrentIndex(t.trimmed().isEmpty() || i < 0 ? 0 : i);
    });
    connect(MostraCFOP, &QComboBox::activated, this, [this](int i) {
        const QSignalBlocker b(MostraCFOP);
        CodCFOP->setText(MostraCFOP->itemData(i).toString());
    });

    gridCST_CFOP = new QTableWidget(0, 2, this);
    gridCST_CFOP->setObjectName(QStringLiteral("gridCST_CFOP"));
    gridCST_CFOP->setHorizontalHeaderLabels({QStringLiteral("CFOP"), QStringLiteral("Descrição")});
    gridCST_CFOP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCST_CFOP->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridCST_CFOP->setSelectionMode(QAbstractItemView::SingleSelection);
    gridCST_CFOP->verticalHeader()->hide();
    gridCST_CFOP->horizontalHeader()->setStretchLastSection(true);

    btAdicionar = new QPushButton(QStringLiteral("Adicionar"), this);
    btAdicionar->setObjectName(QStringLiteral("btAdicionar"));
    BtExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    BtExcluir->setObjectName(QStringLiteral("BtExcluir"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {btAdicionar, BtExcluir, BtSair})
        b->setAutoDefault(false);
    connect(btAdicionar, &QPushButton::clicked, this, &TFCST_CFOP::btAdicionarClick);
    connect(BtExcluir, &QPushButton::clicked, this, &TFCST_CFOP::BtExcluirClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);

    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("CFOP:"), this));
    linha->addWidget(CodCFOP);
    linha->addWidget(MostraCFOP, 1);
    linha->addWidget(btAdicionar);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtExcluir);
    botoes->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("CST: ") + codigo, this));
    raiz->addLayout(linha);
    raiz->addWidget(gridCST_CFOP, 1);
    raiz->addLayout(botoes);
    resize(560, 360);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(CodCFOP, [this] { return FValidaCFOP(); });
    teclado->tecla(gridCST_CFOP, Qt::Key_Delete, [this] {
        if (BtExcluir->isEnabled())
            BtExcluirClick();
        return true;
    });
    // Esc goes to Sair first; a second Esc leaves.
    teclado->esc([this] {
        if (BtSair->hasFocus())
            accept();
        else
            BtSair->setFocus();
    });
    teclado->antesDosControles();

    if (somenteLeitura)
        for (QWidget *w : std::initializer_list<QWidget *>{CodCFOP, MostraCFOP, BtExcluir, btAdicionar})
            w->setEnabled(false);
    preencheGrade();
    (somenteLeitura ? static_cast<QWidget *>(gridCST_CFOP) : CodCFOP)->setFocus();
}

void TFCST_CFOP::preencheGrade()
{
    gridCST_CFOP->setRowCount(int(m_cfops.size()));
    for (int i = 0; i < int(m_cfops.size()); ++i) {
        gridCST_CFOP->setItem(i, 0, new QTableWidgetItem(m_cfops[i]));
        gridCST_CFOP->setItem(i, 1, new QTableWidgetItem(FDescricaoCfop(m_conexao, m_cfops[i])));
    }
    if (!m_cfops.isEmpty() && gridCST_CFOP->currentRow() < 0)
        gridCST_CFOP->selectRow(0);
}

bool TFCST_CFOP::FValidaCFOP()
{
    if (!CodCFOP->isEnabled())
        return true;
    QString cfop;
    const QString motivo = FLocalizaCfop(m_conexao, CodCFOP->text(), cfop);
    if (motivo.isEmpty()) {
        CodCFOP->setText(cfop);
        return true;
    }
    aviso(motivo);
    CodCFOP->clear();
    CodCFOP->setFocus();
    return false;
}

void TFCST_CFOP::btAdicionarClick()
{
    if (CodCFOP->text().trimmed().isEmpty())
        return;
    // Checked here too, so a code the CFOP table lacks never lands out of sight in the list.
    if (!FValidaCFOP())
        return;
    const QString cfop = CodCFOP->text();
    if (m_cfops.contains(cfop)) {
        aviso(QStringLiteral("O CFOP já cadastro para este CST!"));
    } else {
        m_cfops.append(cfop);
        m_cfops.sort();
        preencheGrade();
    }
    gridCST_CFOP->selectRow(int(m_cfops.indexOf(cfop)));
    CodCFOP->clear();
    CodCFOP->setFocus();
}

void TFCST_CFOP::BtExcluirClick()
{
    const int r = gridCST_CFOP->currentRow();
    if (r < 0 || r >= int(m_cfops.size()) ||
        !shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma Exclusão ?")))
        return;
    m_cfops.removeAt(r);
    preencheGrade();
    CodCFOP->setFocus();
}

TFCST::TFCST(QWidget *parent) : TFrmCadastroBasico(&descricaoCst(), parent)
{
    ligaBotao(QStringLiteral("btCFOP"), [this] { btCFOPClick(); });
}

bool TFCST::registroGravadoNaTela()
{
    const shell::EstadoCadastro e = maquina().estado();
    return e == shell::EstadoCadastro::AlteracaoComRegistro ||
           e == shell::EstadoCadastro::ConsultaComRegistro || e == shell::EstadoCadastro::PesquisaEscolhida;
}

QString TFCST::codigoNaTela() const
{
    return db::paraTexto(shell::valorBanco(CampoChave())).trimmed();
}

void TFCST::btCFOPClick()
{
    if (!CnCorvane() || !registroGravadoNaTela())
        return;
    const bool alterando = Modo() == shell::ModoTela::Alteracao;
    QStringList atuais;
    if (m_cfopsAlterados)
        atuais = *m_cfopsAlterados;
    else
        for (const CfopPermitido &c : FCfopsDoCst(*CnCorvane(), codigoNaTela()))
            atuais.append(c.cfop);
    TFCST_CFOP dialogo(*CnCorvane(), codigoNaTela(), atuais, !alterando, this);
    dialogo.exec();
    if (alterando && dialogo.cfops() != atuais)
        m_cfopsAlterados = dialogo.cfops();
}

void TFCST::PMostraBotoes()
{
    if (Modo() != shell::ModoTela::Alteracao)
        m_cfopsAlterados.reset();
    if (QPushButton *b = botaoDescrito(QStringLiteral("btCFOP")))
        b->setEnabled(registroGravadoNaTela());
}

void TFCST::PMostraDados()
{
    m_cfopsAlterados.reset();
    TFrmCadastroBasico::PMostraDados();
    PMostraBotoes();
}

void TFCST::PGravaDados()
{
    TFrmCadastroBasico::PGravaDados();
    // In the save's transaction: the list goes with the alteration or not at all.
    if (m_cfopsAlterados && CnCorvane())
        PGravaCfopsDoCst(*CnCorvane(), codigoNaTela(), *m_cfopsAlterados);
    m_cfopsAlterados.reset();
}

void TFCST::PExcluiRegistroAtual()
{
    // Its CFOP list goes with the code, in the deletion's transaction.
    const QString codigo = codigoNaTela();
    TFrmCadastroBasico::PExcluiRegistroAtual();
    if (CnCorvane())
        PExcluiCfopsDoCst(*CnCorvane(), codigo);
}

bool TFCST::perguntaExclusao(const QString &)
{
    auto texto = [this](const char *campo) {
        return db::paraTexto(shell::valorBanco(editor(QLatin1String(campo)))).trimmed();
    };
    QString parte = QStringLiteral("Isenta");
    if (QWidget *io = editor(QStringLiteral("ISENTOOUTRAS")))
        if (db::paraTexto(shell::valorBanco(io)).trimmed() == QLatin1String("1"))
            parte = QStringLiteral("Outra(s)");
    return shell::confirma(
        QStringLiteral("Confirmação"),
        FPerguntaExclusaoCst(codigoNaTela(), texto("TIPOICMSDAPI"), texto("TIPOICMSDAPISAIDA"), parte));
}

void instalaCst()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("CST")] = cadastros::formDoMenu<TFCST>();
}

} // namespace produtos
