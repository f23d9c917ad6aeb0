#include "CapturaChRec.h"

#include "CamposCmc7.h"
#include "ConfgLeitora.h"
#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/IncluiCheques.h"
#include "pdv/encerramento/LeitoraCheques.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace pdv {

namespace {

QLineEdit *campo(QWidget *pai, const char *nome, int tamanho, bool habilitado = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    e->setEnabled(habilitado);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::min(tamanho, 20) + 1, u'9')) + 12);
    return e;
}

QLineEdit *campoData(QWidget *pai, const char *nome)
{
    QLineEdit *e = campo(pai, nome, 10);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

bool vazia(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(u'/').remove(u'_');
    return t.trimmed().isEmpty();
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

} // namespace

TFCapturaChRec::TFCapturaChRec(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_sessao(sessao)
{
    setObjectName(QStringLiteral("FCapturaChRec"));
    setWindowTitle(QStringLiteral("Captura de Cheques"));
    auto *layout = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    m_cmc7 = std::make_unique<CamposCmc7>(this, g);
    CodBarra = m_cmc7->CodBarra;
    CodBarra->setMaxLength(60);
    CodBanco = m_cmc7->CodBanco;
    MostraBanco = m_cmc7->MostraBanco;
    CodAgen = m_cmc7->CodAgen;
    NumCheque = m_cmc7->NumCheque;
    Conta = m_cmc7->Conta;
    Dt_Emissao = campoData(this, "Dt_Emissao");
    Dt_Entrada = campoData(this, "Dt_Entrada");
    VlrCheque = campo(this, "VlrCheque", 14);
    VlrCheque->setAlignment(Qt::AlignRight);
    VlrCheque->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), VlrCheque));
    edtCnpjCpf = campo(this, "edtCnpjCpf", 18);
    Sacado = campo(this, "Sacado", 45, true);
    Sacado->setMinimumWidth(Sacado->fontMetrics().horizontalAdvance(QString(30, u'M')));
    LbSacado = new QLabel(QStringLiteral("Sacado:"), this);

    int l = CamposCmc7::kLinhas;
    g->addWidget(new QLabel(QStringLiteral("CNPJ/CPF:"), this), l, 0);
    g->addWidget(edtCnpjCpf, l++, 1, 1, 2);
    g->addWidget(LbSacado, l, 0);
    g->addWidget(Sacado, l++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Emissão:"), this), l, 0);
    g->addWidget(Dt_Emissao, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Entrada:"), this), l, 2);
    g->addWidget(Dt_Entrada, l++, 3);
    g->addWidget(new QLabel(QStringLiteral("Valor:"), this), l, 0);
    g->addWidget(VlrCheque, l++, 1);
    layout->addLayout(g);

    auto *botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char *nome, const QString &legenda, const QString &dica) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtConfig = botao("BtConfig", QStringLiteral("Confi&gurar"),
                     QStringLiteral("Configuração de Leitora de Cheques"));
    botoes->addStretch();
    BtOk = botao("BtOk", QStringLiteral("&Ok"), QStringLiteral("Confirmar dados do Cheque"));
    BtLimpar = botao("BtLimpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar Tela"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"), QStringLiteral("Sair"));
    layout->addLayout(botoes);

    setTabOrder(CodBarra, edtCnpjCpf);
    setTabOrder(edtCnpjCpf, Sacado);
    setTabOrder(Sacado, Dt_Emissao);
    setTabOrder(Dt_Emissao, Dt_Entrada);
    setTabOrder(Dt_Entrada, VlrCheque);
    setTabOrder(VlrCheque, BtOk);

    m_infDadosAdicionais = FInfDadosAdicionais(m_conexao);
    Sacado->setVisible(m_infDadosAdicionais);
    LbSacado->setVisible(m_infDadosAdicionais);
    BtConfig->setEnabled(FPodeConfigurarLeitora(m_conexao, m_sessao.UsuarioAtual));
    Dt_Emissao->setText(m_sessao.DataMovAtual);
    VlrCheque->setText(FValorIncCheq(Decimal()));

    connect(CodBarra, &QLineEdit::textChanged, this, &TFCapturaChRec::CodBarraChange);
    connect(BtOk, &QPushButton::clicked, this, &TFCapturaChRec::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFCapturaChRec::PLimpaCampos);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtConfig, &QPushButton::clicked, this, &TFCapturaChRec::BtConfigClick);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado
        ->esc([this] {
            if (CodBarra->text().isEmpty())
                reject();
            else
                PLimpaCampos();
        })
        .confere(edtCnpjCpf, [this] { return edtCnpjCpfExit(); })
        .confere(Dt_Emissao, [this] { return Dt_EmissaoExit(); })
        .confere(Dt_Entrada, [this] { return Dt_EntradaExit(); });
    CodBarra->setFocus();
}

TFCapturaChRec::~TFCapturaChRec() = default;

bool TFCapturaChRec::FCaptura(db::Conexao &conexao, const shell::Sessao &sessao, ChequeCapturado &cheque,
                              QWidget *parent)
{
    TFCapturaChRec f(conexao, sessao, parent);
    if (f.exec() != QDialog::Accepted)
        return false;
    cheque = f.capturado();
    return true;
}

ChequeCapturado TFCapturaChRec::capturado() const
{
    ChequeCapturado c;
    c.codBanco = CodBanco->text();
    c.nomeBanco = MostraBanco->text();
    c.codAgen = CodAgen->text();
    c.cgccpf = edtCnpjCpf->text();
    c.cmc7 = CodBarra->text();
    c.sacado = Sacado->text();
    c.valor = shell::FValorDigitado(VlrCheque->text(), 2);
    c.dtEntrada = Dt_Entrada->text();
    c.dtEmissao = Dt_Emissao->text();
    c.conta = Conta->text();
    c.numCheque = NumCheque->text();
    return c;
}

void TFCapturaChRec::CodBarraChange()
{
    m_cmc7->leLinha(
        m_conexao, QStringLiteral("Banco não cadastrado."),
        [this](const LinhaCmc7 &l) {
            Conta->clear();
            if (const std::optional<ConfLeitor> c = FLeConfLeitor(m_conexao, l.banco)) {
                Conta->setText(FJanelaCmc7(CodBarra->text(), c->inicioConta, c->numDigConta));
            } else if (m_bancoRecusado != l.banco) {
                // Asked once per line: the reader types on while the box is up.
                if (shell::confirma(QStringLiteral("Configuração"),
                                    QStringLiteral("Atenção! O Banco ") + l.banco +
                                        QStringLiteral(" não está configurado para a "
                                                       "leitora. Deseja configurar agora?"))) {
                    PLimpaCampos();
                    TConfgLeitora::FConfigura(m_conexao, this);
                    return;
                }
                m_bancoRecusado = l.banco;
            }
            for (QLineEdit *e : {Dt_Emissao, Dt_Entrada, VlrCheque, edtCnpjCpf})
                e->setEnabled(true);
            if (const std::optional<ChequeAnterior> a =
                    FChequeAnterior(m_conexao, CodBanco->text(), CodAgen->text(), Conta->text())) {
                edtCnpjCpf->setText(a->cgccpf);
                Sacado->setText(a->sacado);
                Dt_Entrada->setFocus();
            } else {
                edtCnpjCpf->setFocus();
            }
        },
        [this] { PLimpaCampos(); });
}

bool TFCapturaChRec::edtCnpjCpfExit()
{
    return shell::mostraRecusa(this, FValidaCnpjCpfCheque(edtCnpjCpf->text()));
}

bool TFCapturaChRec::Dt_EmissaoExit()
{
    if (vazia(Dt_Emissao)) {
        aviso(QStringLiteral("A data de emissão não pode ficar em branco."));
        Dt_Emissao->setFocus();
        return false;
    }
    if (vazia(Dt_Entrada))
        return shell::FValidaData(Dt_Emissao, QStringLiteral("Data Emissão:"));
    return shell::FValidaPeriodo(Dt_Emissao, Dt_Entrada, QStringLiteral("Data Emissão:"),
                                 QStringLiteral("Data Entrada:"), QStringLiteral("Ini"), false);
}

bool TFCapturaChRec::Dt_EntradaExit()
{
    if (vazia(Dt_Entrada)) {
        aviso(QStringLiteral("Data de entrada inválida!"));
        Dt_Entrada->setFocus();
        return false;
    }
    if (vazia(Dt_Emissao))
        return shell::FValidaData(Dt_Entrada, QStringLiteral("Data Entrada:"));
    return shell::FValidaPeriodo(Dt_Emissao, Dt_Entrada, QStringLiteral("Data Emissão:"),
                                 QStringLiteral("Data Entrada:"), QStringLiteral("Fim"), false);
}

bool TFCapturaChRec::validaCampo(QLineEdit *campo, const QString &rotulo)
{
    const CampoCheque c = FValidaCampos(campo->text(), rotulo);
    if (c.recusada()) {
        aviso(c.texto);
        PLimpaCampos();
        return false;
    }
    if (!c.pergunta.isEmpty() && !shell::confirma(QStringLiteral("Confirma dados do Cheque?"), c.pergunta)) {
        PLimpaCampos();
        return false;
    }
    return true;
}

void TFCapturaChRec::BtOkClick()
{
    if (!validaCampo(CodBanco, QStringLiteral("Banco")) || !validaCampo(CodAgen, QStringLiteral("Agencia")) ||
        !validaCampo(NumCheque, QStringLiteral("Número do Cheque")) ||
        !validaCampo(Conta, QStringLiteral("Conta")))
        return;
    if (!Dt_EmissaoExit() || !Dt_EntradaExit())
        return;
    if (shell::FValorDigitado(VlrCheque->text(), 2) <= Decimal()) {
        aviso(QStringLiteral("O valor do cheque não pode ser menor ou igual a zero."));
        VlrCheque->setFocus();
        return;
    }
    ChequeEncerramento c;
    c.CodBanco = CodBanco->text();
    c.CodAgen = CodAgen->text();
    c.Conta = Conta->text();
    c.NumCheque = NumCheque->text();
    if (FLancadoPreTerc(m_conexao, m_sessao.CodEmpresaAtual, c)) {
        aviso(QStringLiteral("Atenção!!! Este cheque já está cadastrado para a empresa ") +
              m_sessao.CodEmpresaAtual + u'.');
        PLimpaCampos();
        return;
    }
    if (m_infDadosAdicionais && Sacado->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("O nome do sacado deve ser informado."));
        Sacado->setFocus();
        return;
    }
    accept();
}

void TFCapturaChRec::BtConfigClick()
{
    TConfgLeitora::FConfigura(m_conexao, this);
}

void TFCapturaChRec::PLimpaCampos()
{
    m_cmc7->limpa();
    for (QLineEdit *e : {edtCnpjCpf, Dt_Entrada, Sacado})
        e->clear();
    VlrCheque->setText(FValorIncCheq(Decimal()));
    m_bancoRecusado.clear();
    CodBarra->setFocus();
}

} // namespace pdv
