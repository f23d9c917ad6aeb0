#include "ConfEntregaRota.h"

#include "deliveries/ChecagensEntrega.h"
#include "registers/AcessoCadastros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace entregas {

namespace {

void maiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &t) {
        const int pos = campo->cursorPosition();
        campo->setText(t.toUpper());
        campo->setCursorPosition(pos);
    });
}

QLineEdit *novoCampo(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return e;
}

void recusa(QLineEdit *campo, const QString &texto, bool limpa)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
    if (limpa)
        campo->clear();
    campo->setFocus();
}

} // namespace

TFConfEntregaRota::TFConfEntregaRota(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Endereço de Entrega / Rota"));
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    Endereco = novoCampo(this, "Endereco", 60);
    Bairro = novoCampo(this, "Bairro", 30);
    Cep = novoCampo(this, "Cep", 9);
    Cep->setInputMask(QStringLiteral("99999-999;_"));
    CodRota = novoCampo(this, "CodRota", 5);
    CodRota->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this));
    Estado = novoCampo(this, "Estado", 2);
    CodCidade = novoCampo(this, "CodCidade", 5);
    for (QLineEdit *e : {Endereco, Bairro, Estado, CodCidade})
        maiusculas(e);
    MostraRota = new QComboBox(this);
    MostraRota->setObjectName(QStringLiteral("MostraRota"));
    MostraCidade = new QComboBox(this);
    MostraCidade->setObjectName(QStringLiteral("MostraCidade"));
    for (QComboBox *c : {MostraRota, MostraCidade}) {
        c->setMinimumWidth(280);
        c->setFocusPolicy(Qt::ClickFocus);
    }
    const auto par = [this](QLineEdit *codigo, QComboBox *lista) {
        auto *h = new QHBoxLayout;
        codigo->setMaximumWidth(80);
        h->addWidget(codigo);
        h->addWidget(lista, 1);
        return h;
    };
    campos->addRow(QStringLiteral("Endereço"), Endereco);
    campos->addRow(QStringLiteral("Bairro"), Bairro);
    campos->addRow(QStringLiteral("CEP"), Cep);
    campos->addRow(QStringLiteral("Rota"), par(CodRota, MostraRota));
    campos->addRow(QStringLiteral("Estado"), Estado);
    campos->addRow(QStringLiteral("Cidade"), par(CodCidade, MostraCidade));
    raiz->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancela);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);
    // A typed code moves its list; a pick in the list writes the code.
    const auto liga = [this](QLineEdit *codigo, QComboBox *lista) {
        connect(codigo, &QLineEdit::textEdited, this, [codigo, lista] {
            lista->setCurrentIndex(lista->findData(codigo->text().rightJustified(5, QLatin1Char('0'))));
        });
        connect(lista, &QComboBox::activated, this,
                [codigo, lista](int i) { codigo->setText(lista->itemData(i).toString()); });
    };
    liga(CodRota, MostraRota);
    liga(CodCidade, MostraCidade);
    (new shell::TecladoDialogo(this))
        ->confere(Endereco, [this] { return FValidaEndereco(); })
        .confere(CodRota, [this] { return FValidaRotaDigitada(); })
        .confere(Estado, [this] { return FValidaEstado(); })
        .confere(CodCidade, [this] { return FValidaCidade(false); });
    resize(620, 280);
}

bool TFConfEntregaRota::FValidaEndereco()
{
    if (!Endereco->text().trimmed().isEmpty())
        return true;
    recusa(Endereco, QStringLiteral("Endereço não pode ficar em branco!"), false);
    return false;
}

bool TFConfEntregaRota::FValidaRotaDigitada()
{
    QString codigo = CodRota->text();
    const QString r = FValidaRota(m_conexao, codigo);
    CodRota->setText(codigo);
    MostraRota->setCurrentIndex(codigo.isEmpty() ? -1 : MostraRota->findData(codigo));
    if (r.isEmpty())
        return true;
    recusa(CodRota, r, true);
    return false;
}

bool TFConfEntregaRota::FValidaEstado()
{
    const QString estado = Estado->text().trimmed();
    if (estado.isEmpty()) {
        recusa(Estado, QStringLiteral("Estado não pode ficar em branco!"), false);
        return false;
    }
    if (!cadastros::FEstadoCadastrado(m_conexao, estado)) {
        recusa(Estado, shell::kMsgEstadoNaoCadastrado, true);
        return false;
    }
    if (estado != m_estadoDasCidades) {
        m_estadoDasCidades = estado;
        carregaCidades();
    }
    return true;
}

void TFConfEntregaRota::carregaCidades()
{
    MostraCidade->clear();
    for (const cadastros::Cidade &c : cadastros::FCidadesDoEstado(m_conexao, m_estadoDasCidades))
        MostraCidade->addItem(c.nome + QStringLiteral(" - ") + c.estado, c.codigo);
    MostraCidade->setCurrentIndex(MostraCidade->findData(CodCidade->text()));
}

bool TFConfEntregaRota::FValidaCidade(bool noOk)
{
    // A city belongs to its state: none is accepted before the state is.
    if (m_estadoDasCidades.isEmpty() || m_estadoDasCidades != Estado->text().trimmed()) {
        CodCidade->clear();
        MostraCidade->setCurrentIndex(-1);
    }
    QString codigo = CodCidade->text().trimmed();
    if (codigo.isEmpty()) {
        if (noOk) {
            recusa(CodCidade, shell::kMsgCidadeEmBranco, false);
            return false;
        }
        MostraCidade->showPopup();
        return false;
    }
    codigo = codigo.rightJustified(5, QLatin1Char('0'));
    CodCidade->setText(codigo);
    const int i = MostraCidade->findData(codigo);
    if (i < 0) {
        MostraCidade->setCurrentIndex(-1);
        recusa(CodCidade, shell::kMsgCodigoCidadeNaoCadastrada, true);
        return false;
    }
    MostraCidade->setCurrentIndex(i);
    return true;
}

void TFConfEntregaRota::BtOkClick()
{
    if (FValidaEndereco() && FValidaEstado() && FValidaCidade(true) && FValidaRotaDigitada())
        accept();
}

bool TFConfEntregaRota::FEditaEndereco(QStringList &dados)
{
    MostraRota->clear();
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT CODROTA, NOMEROTA FROM ROTAS ORDER BY NOMEROTA")))
        MostraRota->addItem(l.texto(u"NOMEROTA").trimmed(), l.texto(u"CODROTA").trimmed());
    while (dados.size() < 6)
        dados << QString();
    Endereco->setText(dados[0]);
    Bairro->setText(dados[1]);
    Estado->setText(dados[2]);
    Cep->setText(dados[3]);
    CodRota->setText(dados[4]);
    CodCidade->setText(dados[5]);
    MostraRota->setCurrentIndex(MostraRota->findData(dados[4]));
    m_estadoDasCidades = Estado->text().trimmed();
    carregaCidades();
    Endereco->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    QString cep = Cep->text();
    cep.remove(QRegularExpression(QStringLiteral("\\D")));
    dados = QStringList{Endereco->text(), Bairro->text(),   Estado->text(), cep,
                        CodRota->text(),  CodCidade->text()};
    return true;
}

} // namespace entregas
