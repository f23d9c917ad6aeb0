#include "billing/parcelas/ui/ParcelasRec.h"

#include "billing/parcelas/MensagensParcelas.h"
#include "billing/parcelas/ui/BotoesDialogo.h"
#include "security/ui/SenhaLib.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace faturamento {

namespace {

constexpr int kPorColuna = 12;

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("#,##0.00"), v).trimmed();
}

bool iguais(const ParcelasInformadas &a, const ParcelasInformadas &b)
{
    for (int i = 0; i < kParcelasInformadas; ++i)
        if (a[i].vencimento != b[i].vencimento || a[i].valor != b[i].valor)
            return false;
    return true;
}

} // namespace

TFParcelasRec *TFParcelasRec::doForm(QWidget *formFatura, db::Conexao &conexao, ParcelasDaFatura &fatura)
{
    if (auto *d = formFatura->findChild<TFParcelasRec *>(QString(), Qt::FindDirectChildrenOnly))
        return d;
    return new TFParcelasRec(formFatura, conexao, fatura);
}

TFParcelasRec::TFParcelasRec(QWidget *formFatura, db::Conexao &conexao, ParcelasDaFatura &fatura)
    : QDialog(formFatura), m_conexao(conexao), m_fatura(fatura)
{
    setObjectName(QStringLiteral("FParcelasRec"));
    setWindowTitle(kTituloParcelasRec);
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    LbCliente = new QLabel(this);
    LbCliente->setObjectName(QStringLiteral("LbCliente"));
    layout->addWidget(LbCliente);

    auto *colunas = new QHBoxLayout;
    for (int bloco = 0; bloco < kParcelasInformadas / kPorColuna; ++bloco) {
        auto *grupo = new QGroupBox(this);
        auto *grade = new QGridLayout(grupo);
        grade->addWidget(new QLabel(QStringLiteral("Parcela"), grupo), 0, 0);
        grade->addWidget(new QLabel(QStringLiteral("Vencimento"), grupo), 0, 1);
        grade->addWidget(new QLabel(QStringLiteral("Valor"), grupo), 0, 2);
        for (int k = 0; k < kPorColuna; ++k) {
            const int i = bloco * kPorColuna + k;
            grade->addWidget(new QLabel(QString::number(i + 1).rightJustified(2, u'0'), grupo), k + 1, 0,
                             Qt::AlignCenter);
            auto *venc = new QLineEdit(grupo);
            venc->setObjectName(FCampoVencimento(i));
            venc->setInputMask(QStringLiteral("99/99/9999; "));
            venc->setFixedWidth(venc->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
            auto *valor = new QLineEdit(grupo);
            valor->setObjectName(FCampoValor(i));
            valor->setAlignment(Qt::AlignRight);
            valor->setMaxLength(16);
            valor->setFixedWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999.999,99")) +
                                 16);
            grade->addWidget(venc, k + 1, 1);
            grade->addWidget(valor, k + 1, 2);
            VencParc[std::size_t(i)] = venc;
            VlrParc[std::size_t(i)] = valor;
            connect(valor, &QLineEdit::textChanged, this, [this] { mostraSoma(); });
        }
        colunas->addWidget(grupo);
    }
    layout->addLayout(colunas);

    auto *totais = new QHBoxLayout;
    LbTotal = new QLabel(this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    LbSoma = new QLabel(this);
    LbSoma->setObjectName(QStringLiteral("LbSoma"));
    totais->addWidget(LbTotal);
    totais->addStretch();
    totais->addWidget(LbSoma);
    layout->addLayout(totais);

    const BotoesOkCancelar botoes = FBotoesOkCancelar(this, layout);
    BtOk = botoes.ok;
    BtCancelar = botoes.cancelar;
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::hide);

    // Down the first column, then the second: each date before its value.
    QWidget *anterior = nullptr;
    for (int i = 0; i < kParcelasInformadas; ++i)
        for (QWidget *w : {static_cast<QWidget *>(VencParc[std::size_t(i)]),
                           static_cast<QWidget *>(VlrParc[std::size_t(i)])}) {
            if (anterior)
                setTabOrder(anterior, w);
            anterior = w;
        }
    setTabOrder(anterior, BtOk);
    setTabOrder(BtOk, BtCancelar);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { hide(); }).tecla(Qt::Key_F10, BtOk);
    for (QLineEdit *v : VlrParc)
        m_teclado->confere(v, [this, v] {
            // A typed value is shown as the invoice will keep it.
            if (const std::optional<Decimal> d = shell::FLeNumeroDigitado(v->text(), 2);
                d && !v->text().trimmed().isEmpty())
                v->setText(valorTexto(shell::FArredonda(2, *d)));
            return true;
        });
    mostraSoma();
}

void TFParcelasRec::defineCliente(const QString &codigo, const QString &nome)
{
    m_codCliente = codigo;
    LbCliente->setText(QStringLiteral("Cliente: ") + codigo + QStringLiteral(" - ") + nome);
}

void TFParcelasRec::defineEmissao(const QDate &emissao)
{
    m_modelo.emissao = emissao;
}

void TFParcelasRec::PRecalculaTotal(const BaseAlvoParcelas &base)
{
    m_modelo.alvo = FTotalAlvoParcelas(base);
    mostraSoma();
}

void TFParcelasRec::carregaDaFatura()
{
    m_carregadas = m_fatura.parcelas;
    // A copy: each value put on screen reads every field back into the model.
    ModeloParcelasRec carga;
    carga.carrega(m_fatura.parcelas);
    for (int i = 0; i < kParcelasInformadas; ++i) {
        const LinhaParcela &l = carga.linhas[std::size_t(i)];
        VencParc[std::size_t(i)]->setText(shell::FDataEmBranco(l.vencimento) ? QString() : l.vencimento);
        VlrParc[std::size_t(i)]->setText(l.valor);
    }
    mostraSoma();
}

void TFParcelasRec::abre()
{
    carregaDaFatura();
    show();
    raise();
    activateWindow();
    VencParc[0]->setFocus();
}

bool TFParcelasRec::event(QEvent *e)
{
    // What the invoicing changed meanwhile comes in; what the clerk typed stays otherwise.
    if (e->type() == QEvent::WindowActivate && !iguais(m_carregadas, m_fatura.parcelas))
        carregaDaFatura();
    return QDialog::event(e);
}

void TFParcelasRec::leCampos()
{
    for (int i = 0; i < kParcelasInformadas; ++i) {
        const QString data = VencParc[std::size_t(i)]->text();
        m_modelo.linhas[std::size_t(i)].vencimento = shell::FDataEmBranco(data) ? kVencimentoVazio : data;
        m_modelo.linhas[std::size_t(i)].valor = VlrParc[std::size_t(i)]->text();
    }
}

void TFParcelasRec::mostraSoma()
{
    leCampos();
    LbTotal->setText(QStringLiteral("Total a receber: ") + valorTexto(m_modelo.alvo));
    LbSoma->setText(QStringLiteral("Soma das parcelas: ") + valorTexto(m_modelo.soma()));
}

bool TFParcelasRec::conferePassouLimite()
{
    const ChecagemLimite c =
        FChecaLimiteParcelas(m_conexao, shell::sessaoAtual(), m_codCliente, m_modelo.alvo);
    if (c.situacao == SituacaoLimite::Livre)
        return true;
    if (c.situacao == SituacaoLimite::Recusado) {
        shell::mostraRecusa(this, shell::Recusa::de(c.texto));
        return false;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), c.texto);
    seguranca::TFSenhaLib senha(this);
    const std::optional<QString> digitada = senha.FDigitaSenha();
    if (!digitada)
        return false;
    return shell::mostraRecusa(this, FConfereLiberacaoLimite(m_conexao, *digitada));
}

bool TFParcelasRec::BtOkClick()
{
    leCampos();
    ParcelasInformadas lidas{};
    const shell::Recusa r = m_modelo.FConfereParcelas(lidas);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        return false;
    }
    if (!conferePassouLimite())
        return false;
    PConfirmaParcelas(m_fatura, lidas, m_modelo.alvo);
    m_carregadas = m_fatura.parcelas;
    hide();
    if (QWidget *fatura = parentWidget()) {
        fatura->window()->show();
        fatura->window()->activateWindow();
    }
    if (confirmado)
        confirmado();
    return true;
}

} // namespace faturamento
