#include "DigitaData.h"
#include "shell/ui/TecladoDialogo.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

namespace {

bool emBranco(const QLineEdit *edit)
{
    QString t = edit->displayText();
    return t.remove(QLatin1Char('/')).trimmed().isEmpty();
}

} // namespace

QString &PeriodoInicial()
{
    static QString s;
    return s;
}

QString &PeriodoFinal()
{
    static QString s;
    return s;
}

QPointer<TFDigitaData> &FDigitaData()
{
    static QPointer<TFDigitaData> f;
    return f;
}

TFDigitaData::TFDigitaData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDigitaData"));
    setWindowTitle(QStringLiteral("Digite um período"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    PeriodoInicial().clear();
    PeriodoFinal().clear();

    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    BtOK = new QPushButton(QStringLiteral("&OK"), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOK, BtCancelar})
        b->setAutoDefault(false);

    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Período de "), this));
    linha->addWidget(DataIni);
    linha->addWidget(new QLabel(QStringLiteral("a"), this));
    linha->addWidget(DataFim);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOK);
    botoes->addWidget(BtCancelar);
    auto *tudo = new QVBoxLayout(this);
    tudo->addLayout(linha);
    tudo->addLayout(botoes);

    connect(BtOK, &QPushButton::clicked, this, &TFDigitaData::BtOKClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFDigitaData::BtCancelarClick);
    (new shell::TecladoDialogo(this))
        ->confere(DataIni, [this] { return DataIniExit2(); })
        .confere(DataFim, [this] { return DataFimExit2(); })
        // A typed date is cleared first; with both blank, Esc gives up.
        .esc([this] {
            if (emBranco(DataIni) && emBranco(DataFim)) {
                reject();
            } else {
                DataIni->clear();
                DataFim->clear();
                DataIni->setFocus();
            }
        });
}

TFDigitaData::~TFDigitaData()
{
    if (FDigitaData() == this)
        FDigitaData() = nullptr;
}

bool TFDigitaData::DataIniExit2()
{
    if (!DataIni->isEnabled())
        return true;
    if (emBranco(DataIni))
        DataIni->setText(QStringLiteral("01/01/1950"));
    return shell::FValidaData(DataIni, QStringLiteral("Data Inicial"));
}

bool TFDigitaData::DataFimExit2()
{
    if (!DataFim->isEnabled())
        return true;
    if (!DataIniExit2())
        return false;
    if (emBranco(DataFim))
        DataFim->setText(QStringLiteral("31/12/2099"));
    if (!shell::FValidaData(DataFim, QStringLiteral("Data Final")))
        return false;
    if (shell::textoParaData(DataIni->displayText()) > shell::textoParaData(DataFim->displayText())) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("A Data Final não pode ser menor que a Data Inicial!"));
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    return true;
}

void TFDigitaData::BtOKClick()
{
    if (!DataFimExit2())
        return;
    PeriodoInicial() = DataIni->displayText();
    PeriodoFinal() = DataFim->displayText();
    accept();
}

void TFDigitaData::BtCancelarClick()
{
    PeriodoInicial().clear();
    PeriodoFinal().clear();
    reject();
}

bool FPedePeriodo(QWidget *parent)
{
    if (!FDigitaData())
        FDigitaData() = new TFDigitaData(parent);
    FDigitaData()->exec();
    return !PeriodoInicial().isEmpty() && !PeriodoFinal().isEmpty();
}

} // namespace seguranca
