#include "ImpReserva.h"

#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFrmImpReserva::TFrmImpReserva(db::Conexao &conexao, const QString &codEmpresa, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_codEmpresa(codEmpresa)
{
    setObjectName(QStringLiteral("FrmImpReserva"));
    setWindowTitle(QStringLiteral("Importação de Reserva"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    auto *linhaReserva = new QHBoxLayout;
    CodReserva = new QLineEdit(this);
    CodReserva->setObjectName(QStringLiteral("CodReserva"));
    CodReserva->setMaxLength(kTamanhoCodigoReserva);
    CodReserva->setFixedWidth(CodReserva->fontMetrics().horizontalAdvance(QStringLiteral("999999999")) + 12);
    linhaReserva->addWidget(CodReserva);
    // The list shows "NOME;CODRESERVA": the client's name and the code, keyed by the code.
    MostraReserva = new QComboBox(this);
    MostraReserva->setObjectName(QStringLiteral("MostraReserva"));
    MostraReserva->setMinimumWidth(360);
    MostraReserva->addItem(QString(), QString());
    m_lista = FReservasParaImportar(m_conexao, m_codEmpresa);
    for (const ReservaListada &r : m_lista)
        MostraReserva->addItem(r.nomeCliente + QStringLiteral(" ; ") + r.codReserva, r.codReserva);
    linhaReserva->addWidget(MostraReserva, 1);
    auto *rotulo = new QLabel(QStringLiteral("&Reserva"), this);
    rotulo->setBuddy(CodReserva);
    campos->addRow(rotulo, linhaReserva);
    NomeCliente = new QLineEdit(this);
    NomeCliente->setObjectName(QStringLiteral("NomeCliente"));
    NomeCliente->setReadOnly(true);
    NomeCliente->setFocusPolicy(Qt::NoFocus);
    campos->addRow(QStringLiteral("Cliente"), NomeCliente);
    DataReserva = new QLineEdit(this);
    DataReserva->setObjectName(QStringLiteral("DataReserva"));
    DataReserva->setReadOnly(true);
    DataReserva->setFocusPolicy(Qt::NoFocus);
    DataReserva->setInputMask(QStringLiteral("99/99/9999;_"));
    DataReserva->setFixedWidth(DataReserva->fontMetrics().horizontalAdvance(QStringLiteral("99/99/99999")) +
                               12);
    campos->addRow(QStringLiteral("Data da Reserva"), DataReserva);
    layout->addLayout(campos);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOK = new QPushButton(QStringLiteral("&OK"), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtOK, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(BtOK, &QPushButton::clicked, this, &TFrmImpReserva::BtOKClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    // Only digits stay in the code; the list follows it, and a pick writes its code back.
    connect(CodReserva, &QLineEdit::textEdited, this, &TFrmImpReserva::codigoEditado);
    connect(MostraReserva, &QComboBox::activated, this, [this](int i) {
        const QString codigo = MostraReserva->itemData(i).toString();
        CodReserva->setText(codigo);
        std::optional<ReservaListada> achada;
        for (const ReservaListada &r : m_lista)
            if (r.codReserva == codigo)
                achada = r;
        mostra(achada);
    });

    setTabOrder(CodReserva, MostraReserva);
    setTabOrder(MostraReserva, BtOK);
    setTabOrder(BtOK, BtSair);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .tecla(CodReserva, Qt::Key_Return,
               [this] {
                   // An empty code moves on to the list; a code is checked and sends the focus to Ok.
                   if (CodReserva->text().trimmed().isEmpty())
                       return false;
                   CodReservaExit();
                   return true;
               })
        .confere(MostraReserva, [this] {
            if (MostraReserva->currentIndex() > 0)
                CodReserva->setText(MostraReserva->currentData().toString());
            return CodReservaExit();
        });
    CodReserva->setFocus();
}

void TFrmImpReserva::codigoEditado(const QString &texto)
{
    const QString digitos = FCodigoReservaDigitado(texto);
    if (digitos != texto) {
        const int cursor = CodReserva->cursorPosition() - int(texto.size() - digitos.size());
        CodReserva->setText(digitos);
        CodReserva->setCursorPosition(std::max(0, cursor));
    }
    if (digitos.isEmpty()) {
        mostra(std::nullopt);
        return;
    }
    const QString codigo = digitos.rightJustified(kTamanhoCodigoReserva, u'0');
    const int i = MostraReserva->findData(codigo);
    MostraReserva->setCurrentIndex(i >= 0 ? i : 0);
}

void TFrmImpReserva::mostra(const std::optional<ReservaListada> &r)
{
    NomeCliente->setText(r ? r->nomeCliente : QString());
    DataReserva->setText(r && r->dataReserva.isValid() ? r->dataReserva.toString(QStringLiteral("dd/MM/yyyy"))
                                                       : QString());
    if (!r)
        MostraReserva->setCurrentIndex(0);
}

bool TFrmImpReserva::CodReservaExit()
{
    const VerificacaoReserva v = FVerificaCodigoReserva(m_conexao, m_codEmpresa, CodReserva->text());
    if (v.reserva) {
        CodReserva->setText(v.reserva->codReserva);
        mostra(v.reserva);
        const int i = MostraReserva->findData(v.reserva->codReserva);
        MostraReserva->setCurrentIndex(i >= 0 ? i : 0);
    }
    if (v.recusada()) {
        if (!v.reserva)
            mostra(std::nullopt);
        shell::mostraRecusa(this, v);
        CodReserva->setFocus();
        return false;
    }
    if (!CodReserva->text().trimmed().isEmpty() && !BtOK->hasFocus())
        BtOK->setFocus();
    return true;
}

void TFrmImpReserva::BtOKClick()
{
    const VerificacaoReserva v = FVerificaOkReserva(m_conexao, m_codEmpresa, CodReserva->text());
    if (v.recusada()) {
        if (v.reserva)
            mostra(v.reserva);
        else if (v.limpaCampo)
            mostra(std::nullopt);
        shell::mostraRecusa(this, v);
        CodReserva->setFocus();
        return;
    }
    m_codReservaImportar = v.reserva ? v.reserva->codReserva : CodReserva->text().trimmed();
    accept();
}

std::optional<QString> TFrmImpReserva::FEscolhe(db::Conexao &conexao, const QString &codEmpresa,
                                                QWidget *parent)
{
    TFrmImpReserva d(conexao, codEmpresa, parent);
    if (d.exec() != QDialog::Accepted || d.codReservaImportar().isEmpty())
        return std::nullopt;
    return d.codReservaImportar();
}

} // namespace pdv
