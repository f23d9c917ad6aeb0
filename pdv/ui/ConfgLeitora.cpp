#include "ConfgLeitora.h"

#include "CamposCmc7.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QPushButton *botao(QWidget *pai, const char *nome, const QString &legenda, const QString &dica)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TConfgLeitora::TConfgLeitora(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("ConfgLeitora"));
    setWindowTitle(QStringLiteral("Configuração do Leitor de Cheques"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    m_cmc7 = std::make_unique<CamposCmc7>(this, grade);
    CodBarra = m_cmc7->CodBarra;
    CodBarra->setToolTip(QStringLiteral("Passe o Cheque no Leitor"));
    CodBanco = m_cmc7->CodBanco;
    MostraBanco = m_cmc7->MostraBanco;
    CodAgen = m_cmc7->CodAgen;
    NumCheque = m_cmc7->NumCheque;
    Conta = m_cmc7->Conta;
    layout->addLayout(grade);

    auto *nota = new QLabel(QStringLiteral("1- Passe o cheque no leitor e confira os dados impressos \n"
                                           "na tela com os dados do cheque.\n"
                                           "3- Caso a conta esteja errada, configure-a de acordo \n"
                                           "com o \n"
                                           "nº correto (sem dígito verificador) pelos botões abaixo."),
                            this);
    nota->setObjectName(QStringLiteral("Nota"));
    nota->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(nota);

    auto *grupo = new QGroupBox(QStringLiteral("Configuração da Conta"), this);
    auto *gl = new QHBoxLayout(grupo);
    BtMaisE = botao(grupo, "BtMaisE", QStringLiteral("<< +"),
                    QStringLiteral("Acrescenta dígitos a esquerda da conta"));
    BtMenosE = botao(grupo, "BtMenosE", QStringLiteral("- >>"),
                     QStringLiteral("Retira dígitos a esquerda da conta"));
    BtMenosD =
        botao(grupo, "BtMenosD", QStringLiteral("<< -"), QStringLiteral("Retira dígitos a direita da conta"));
    BtMaisD = botao(grupo, "BtMaisD", QStringLiteral("+ >>"),
                    QStringLiteral("Acrescenta dígitos a direita da conta"));
    for (QPushButton *b : {BtMaisE, BtMenosE, BtMenosD, BtMaisD})
        gl->addWidget(b);
    layout->addWidget(grupo);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = botao(this, "BtOk", QStringLiteral("&Ok"), QStringLiteral("Confirma configuração"));
    BtLimpar = botao(this, "BtLimpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar"));
    BtSair = botao(this, "BtSair", QStringLiteral("&Sair"), QStringLiteral("Sair"));
    for (QPushButton *b : {BtOk, BtLimpar, BtSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    connect(CodBarra, &QLineEdit::textChanged, this, &TConfgLeitora::CodBarraChange);
    connect(BtMaisE, &QPushButton::clicked, this, &TConfgLeitora::BtMaisEClick);
    connect(BtMenosE, &QPushButton::clicked, this, &TConfgLeitora::BtMenosEClick);
    connect(BtMenosD, &QPushButton::clicked, this, &TConfgLeitora::BtMenosDClick);
    connect(BtMaisD, &QPushButton::clicked, this, &TConfgLeitora::BtMaisDClick);
    connect(BtOk, &QPushButton::clicked, this, &TConfgLeitora::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TConfgLeitora::PLimpaCampos);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->esc([this] {
        if (CodBarra->text().isEmpty())
            reject();
        else
            PLimpaCampos();
    });
    CodBarra->setFocus();
}

TConfgLeitora::~TConfgLeitora() = default;

void TConfgLeitora::FConfigura(db::Conexao &conexao, QWidget *parent)
{
    TConfgLeitora f(conexao, parent);
    f.exec();
}

void TConfgLeitora::CodBarraChange()
{
    m_cmc7->leLinha(
        m_conexao, QStringLiteral("Banco não Cadastrado."),
        [this](const LinhaCmc7 &) {
            m_janela = JanelaConta{};
            mostraConta();
            BtMenosE->setFocus();
        },
        [this] { PLimpaCampos(); });
}

void TConfgLeitora::mostraConta()
{
    Conta->setText(m_janela.conta(CodBarra->text()));
}

bool TConfgLeitora::temLinha(bool limpa)
{
    if (!CodBarra->text().isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgPasseChequeConfiguracao);
    if (limpa)
        PLimpaCampos();
    return false;
}

void TConfgLeitora::BtMaisEClick()
{
    if (!temLinha(false))
        return;
    m_janela.maisEsquerda();
    mostraConta();
}

void TConfgLeitora::BtMenosEClick()
{
    if (!temLinha(false))
        return;
    m_janela.menosEsquerda();
    mostraConta();
}

void TConfgLeitora::BtMenosDClick()
{
    if (!temLinha(false))
        return;
    m_janela.menosDireita();
    mostraConta();
}

void TConfgLeitora::BtMaisDClick()
{
    if (!temLinha(true))
        return;
    m_janela.maisDireita(Conta->text());
    mostraConta();
}

void TConfgLeitora::BtOkClick()
{
    for (const QLineEdit *e : {CodBarra, CodBanco, CodAgen, NumCheque, Conta})
        if (e->text().trimmed().isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                                  kMsgPasseChequeConfiguracao);
            PLimpaCampos();
            return;
        }
    const QString conta = Conta->text().trimmed();
    try {
        FGravaConfLeitor(m_conexao, CodBanco->text(), static_cast<int>(conta.size()),
                         FInicioConta(CodBarra->text(), Conta->text()));
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), e.texto());
        return;
    }
    PLimpaCampos();
}

void TConfgLeitora::PLimpaCampos()
{
    m_cmc7->limpa();
    m_janela = JanelaConta{};
    CodBarra->setFocus();
}

} // namespace pdv
