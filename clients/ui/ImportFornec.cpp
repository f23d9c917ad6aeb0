#include "ImportFornec.h"

#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace clientes {

TFImportFornec::TFImportFornec(QWidget *parent, db::Conexao *conexao) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FImportFornec"));
    setWindowTitle(QStringLiteral("Importar Fornecedores"));
    CodFornec = new QLineEdit(this);
    CodFornec->setObjectName(QStringLiteral("CodFornec"));
    CodFornec->setMaxLength(8);
    CodFornec->setFixedWidth(90);
    MostraFornec = new QLineEdit(this);
    MostraFornec->setObjectName(QStringLiteral("MostraFornec"));
    MostraFornec->setEnabled(false);
    MostraFornec->setMinimumWidth(320);
    BtOk = new QPushButton(QStringLiteral("O&k"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Código :")), 0, 0);
    g->addWidget(CodFornec, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor :")), 1, 0);
    g->addWidget(MostraFornec, 1, 1, 1, 2);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BtOk);
    b->addWidget(BtCancelar);
    g->addLayout(b, 2, 0, 1, 3);
    connect(CodFornec, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            MostraFornec->clear();
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(CodFornec, [this] { return FCodFornecExit2(); });
    teclado->antesDosControles();
}

bool TFImportFornec::FCodFornecExit2()
{
    if (!m_conexao)
        return false;
    if (CodFornec->text().trimmed().isEmpty()) {
        // The supplier search gives the code.
        if (const auto escolhido = cadastros::TFPesqFornece::FEscolhe(this, m_conexao)) {
            CodFornec->setText(escolhido->codigo);
            MostraFornec->setText(escolhido->nome);
        }
        CodFornec->setFocus();
        return !CodFornec->text().trimmed().isEmpty();
    }
    CodFornec->setText(shell::FZeroEsquerda(CodFornec->text().trimmed(), 6));
    const QString nome = FNomeFornecedor(*m_conexao, CodFornec->text());
    if (nome.isEmpty() && !FImportaFornecedor(*m_conexao, CodFornec->text())) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              shell::kMsgFornecedorNaoCadastradoEspaco);
        CodFornec->setFocus();
        return false;
    }
    MostraFornec->setText(nome.toUpper());
    return true;
}

void TFImportFornec::BtOkClick()
{
    // An empty or unknown code is refused: nothing of the client form is blanked.
    importacao = m_conexao ? FImportaFornecedor(*m_conexao, CodFornec->text()) : std::nullopt;
    if (!importacao) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              shell::kMsgFornecedorNaoCadastradoEspaco);
        CodFornec->setFocus();
        return;
    }
    accept();
}

} // namespace clientes
