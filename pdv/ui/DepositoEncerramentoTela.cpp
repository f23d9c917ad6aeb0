#include "DepositoEncerramentoTela.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace pdv {

namespace {

QLineEdit *campo(QWidget *pai, const char *nome, int largura, int caracteres)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setMaxLength(largura);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, u'9')) + 16);
    return e;
}

QComboBox *lista(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    // Reached by a click or by Enter on an empty code; Enter goes from code to code.
    c->setFocusPolicy(Qt::ClickFocus);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(30, u'M')));
    return c;
}

} // namespace

DepositoEncerramentoTela::DepositoEncerramentoTela(db::Conexao &conexao, const QString &filial,
                                                   QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_filial(filial)
{
    setObjectName(QStringLiteral("PanelDeposito"));
    CodBancoDep = campo(this, "CodBancoDep", 4, 5);
    MostraBancoDep = lista(this, "MostraBancoDep");
    CodAgenDep = campo(this, "CodAgenDep", 5, 6);
    MostraAgenciaDep = lista(this, "MostraAgenciaDep");
    ContaDep = campo(this, "ContaDep", 15, 16);
    MostraContaDep = lista(this, "MostraContaDep");
    NumDoc = campo(this, "NumDoc", 20, 16);
    ValorDeposito = campo(this, "ValorDeposito", 0, 14);
    ValorDeposito->setAlignment(Qt::AlignRight);
    ValorDeposito->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), ValorDeposito));
    Historico = campo(this, "Historico", 80, 40);
    BtOkDeposito = new QPushButton(QStringLiteral("OK"), this);
    BtOkDeposito->setObjectName(QStringLiteral("BtOkDeposito"));
    BtCancelarDeposito = new QPushButton(QStringLiteral("Cancelar"), this);
    BtCancelarDeposito->setObjectName(QStringLiteral("BtCancelarDeposito"));
    for (QPushButton *b : {BtOkDeposito, BtCancelarDeposito})
        b->setAutoDefault(false);

    GradeCampos g(this, 3);
    g.campo(QStringLiteral("&Banco"), CodBancoDep).junto(MostraBancoDep, 2).proxima();
    g.campo(QStringLiteral("&Agência"), CodAgenDep).junto(MostraAgenciaDep, 2).proxima();
    g.campo(QStringLiteral("&Conta"), ContaDep).junto(MostraContaDep, 2).proxima();
    g.campo(QStringLiteral("Nº &Documento"), NumDoc).proxima();
    g.campo(QStringLiteral("&Valor"), ValorDeposito).proxima();
    g.campo(QStringLiteral("Hi&stórico"), Historico, 0, 2).proxima();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOkDeposito);
    botoes->addWidget(BtCancelarDeposito);
    g.linhaInteira(botoes);
    g.fecha();
    setTabOrder(CodBancoDep, CodAgenDep);
    setTabOrder(CodAgenDep, ContaDep);
    setTabOrder(ContaDep, NumDoc);
    setTabOrder(NumDoc, ValorDeposito);
    setTabOrder(ValorDeposito, Historico);
    setTabOrder(Historico, BtOkDeposito);
    setTabOrder(BtOkDeposito, BtCancelarDeposito);

    // The banks' list: name and code; choosing writes the code, and changing a code puts it in its
    // list and forgets what hung on it.
    const db::Resultado bancos =
        m_conexao.consultar(QStringLiteral("SELECT CODBANCO, NOMEBANCO FROM BANCOS ORDER BY NOMEBANCO"));
    MostraBancoDep->addItem(QString(), QString());
    for (const db::Linha &l : bancos)
        MostraBancoDep->addItem(l.texto(u"NOMEBANCO").trimmed() + QStringLiteral(" - ") +
                                    l.texto(u"CODBANCO").trimmed(),
                                l.texto(u"CODBANCO").trimmed());
    connect(MostraBancoDep, &QComboBox::activated, this, [this](int i) {
        CodBancoDep->setText(MostraBancoDep->itemData(i).toString());
        CodBancoDepExit2(false);
    });
    connect(MostraAgenciaDep, &QComboBox::activated, this, [this](int i) {
        CodAgenDep->setText(MostraAgenciaDep->itemData(i).toString());
        CodAgenDepExit2(false);
    });
    connect(MostraContaDep, &QComboBox::activated, this, [this](int i) {
        ContaDep->setText(MostraContaDep->itemData(i).toString());
        ContaDepExit2(false);
    });
    connect(CodBancoDep, &QLineEdit::textEdited, this, [this](const QString &t) {
        MostraBancoDep->setCurrentIndex(
            std::max(0, MostraBancoDep->findData(shell::FZeroEsquerda(t.trimmed(), 4))));
        MostraAgenciaDep->clear();
        MostraContaDep->clear();
    });
    connect(CodAgenDep, &QLineEdit::textEdited, this, [this](const QString &t) {
        MostraAgenciaDep->setCurrentIndex(
            std::max(0, MostraAgenciaDep->findData(shell::FZeroEsquerda(t.trimmed(), 5))));
        MostraContaDep->clear();
    });
    connect(ContaDep, &QLineEdit::textEdited, this, [this](const QString &t) {
        MostraContaDep->setCurrentIndex(std::max(0, MostraContaDep->findData(t.trimmed())));
        m_conta = {};
    });
    connect(BtOkDeposito, &QPushButton::clicked, this, &DepositoEncerramentoTela::BtOkDepositoClick);
    connect(BtCancelarDeposito, &QPushButton::clicked, this, [this] {
        if (aoCancelar)
            aoCancelar();
    });
    PLimpaDadosDeposito();
}

void DepositoEncerramentoTela::ligaTeclas(shell::TecladoDialogo &teclado)
{
    // An empty code with Enter opens its list.
    const std::pair<QLineEdit *, QComboBox *> listas[] = {
        {CodBancoDep, MostraBancoDep}, {CodAgenDep, MostraAgenciaDep}, {ContaDep, MostraContaDep}};
    for (const auto &[codigo, nome] : listas)
        teclado.tecla(codigo, Qt::Key_Return, [codigo, nome] {
            if (!codigo->text().trimmed().isEmpty() || nome->count() < 2)
                return false;
            nome->setFocus();
            nome->showPopup();
            return true;
        });
    teclado.confere(CodBancoDep, [this] { return CodBancoDepExit2(false); });
    teclado.confere(CodAgenDep, [this] { return CodAgenDepExit2(false); });
    teclado.confere(ContaDep, [this] { return ContaDepExit2(false); });
    teclado.confere(ValorDeposito, [this] { return ValorDepositoExit2(); });
    teclado.confere(NumDoc, [this] { return NumDocExit2(); });
}

void DepositoEncerramentoTela::TabDepositoShow(const Decimal &valor)
{
    Historico->setText(kHistoricoDeposito);
    ValorDeposito->setText(textoValor(valor));
}

void DepositoEncerramentoTela::PLimpaDadosDeposito()
{
    for (QLineEdit *e : {CodBancoDep, CodAgenDep, ContaDep, NumDoc})
        e->clear();
    MostraBancoDep->setCurrentIndex(0);
    MostraAgenciaDep->clear();
    MostraContaDep->clear();
    m_conta = {};
    Historico->setText(kHistoricoDeposito);
}

DadosDeposito DepositoEncerramentoTela::dados() const
{
    DadosDeposito d;
    d.codBanco = CodBancoDep->text().trimmed();
    d.codAgen = CodAgenDep->text().trimmed();
    d.conta = ContaDep->text().trimmed();
    d.codEmpresaConta = m_conta.codEmpresa;
    d.ctContab = m_conta.contaRedu;
    d.numDoc = NumDoc->text().trimmed();
    d.historico = Historico->text();
    return d;
}

bool DepositoEncerramentoTela::mostra(const shell::Recusa &r, QLineEdit *campo)
{
    if (r.aceita())
        return true;
    if (r.limpaCampo)
        campo->clear();
    shell::mostraRecusa(this, r);
    campo->setFocus();
    return false;
}

void DepositoEncerramentoTela::carregaAgencias()
{
    MostraAgenciaDep->clear();
    MostraAgenciaDep->addItem(QString(), QString());
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT CODAGEN, NOMEAGEN FROM AGENCIA WHERE CODBANCO = :B ORDER BY NOMEAGEN"),
        {{QStringLiteral("B"), CodBancoDep->text().trimmed()}});
    for (const db::Linha &l : r)
        MostraAgenciaDep->addItem(l.texto(u"NOMEAGEN").trimmed() + QStringLiteral(" - ") +
                                      l.texto(u"CODAGEN").trimmed(),
                                  l.texto(u"CODAGEN").trimmed());
    MostraAgenciaDep->setCurrentIndex(std::max(0, MostraAgenciaDep->findData(CodAgenDep->text().trimmed())));
}

void DepositoEncerramentoTela::carregaContas()
{
    MostraContaDep->clear();
    MostraContaDep->addItem(QString(), QString());
    for (const ContaDeposito &c :
         FContasDeposito(m_conexao, m_filial, CodBancoDep->text().trimmed(), CodAgenDep->text().trimmed()))
        MostraContaDep->addItem(c.conta + QStringLiteral("; ") + c.codEmpresa, c.conta);
    MostraContaDep->setCurrentIndex(std::max(0, MostraContaDep->findData(ContaDep->text().trimmed())));
}

bool DepositoEncerramentoTela::CodBancoDepExit2(bool noOk)
{
    const CodigoDeposito c = pdv::CodBancoDepExit2(m_conexao, CodBancoDep->text(), noOk);
    if (!mostra(c, CodBancoDep))
        return false;
    if (!c.codigo.isEmpty()) {
        CodBancoDep->setText(c.codigo);
        MostraBancoDep->setCurrentIndex(std::max(0, MostraBancoDep->findData(c.codigo)));
        carregaAgencias();
    }
    return true;
}

bool DepositoEncerramentoTela::CodAgenDepExit2(bool noOk)
{
    const CodigoDeposito c = pdv::CodAgenDepExit2(m_conexao, CodBancoDep->text(), CodAgenDep->text(), noOk);
    if (!mostra(c, CodAgenDep))
        return false;
    if (!c.codigo.isEmpty()) {
        CodAgenDep->setText(c.codigo);
        if (MostraAgenciaDep->count() == 0)
            carregaAgencias();
        MostraAgenciaDep->setCurrentIndex(std::max(0, MostraAgenciaDep->findData(c.codigo)));
        carregaContas();
    }
    return true;
}

bool DepositoEncerramentoTela::ContaDepExit2(bool noOk)
{
    const ContaDepositoVerificada v = pdv::ContaDepExit2(m_conexao, m_filial, CodBancoDep->text(),
                                                         CodAgenDep->text(), ContaDep->text(), noOk);
    if (!mostra(v, ContaDep))
        return false;
    m_conta = v.conta;
    if (!v.conta.conta.isEmpty())
        MostraContaDep->setCurrentIndex(std::max(0, MostraContaDep->findData(v.conta.conta)));
    return true;
}

bool DepositoEncerramentoTela::ValorDepositoExit2()
{
    return mostra(pdv::ValorDepositoExit2(shell::FValorDigitado(ValorDeposito->text(), 2)), ValorDeposito);
}

bool DepositoEncerramentoTela::NumDocExit2()
{
    return mostra(pdv::NumDocExit2(NumDoc->text()), NumDoc);
}

void DepositoEncerramentoTela::BtOkDepositoClick()
{
    if (!CodBancoDepExit2(true) || !CodAgenDepExit2(true) || !ContaDepExit2(true) || !ValorDepositoExit2() ||
        !NumDocExit2())
        return;
    for (QLineEdit *e : {CodBancoDep, CodAgenDep, ContaDep, NumDoc, ValorDeposito})
        if (e->text().trimmed().isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Dados Incompletos"),
                                  QStringLiteral("Dados incompletos, ação bloqueada!"));
            return;
        }
    if (aoConfirmar)
        aoConfirmar(shell::FValorDigitado(ValorDeposito->text(), 2));
}

} // namespace pdv
