#include "PagamentosTela.h"

#include "billing/faturamento/ui/Fatura.h"

#include "billing/faturamento/TotaisNota.h"
#include "security/ui/InfSenha.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace faturamento {

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

Decimal valor(const QLineEdit *e)
{
    return e ? shell::FValorDigitado(e->text(), 2) : Decimal();
}

// "VlrCheque3" -> 3 for the prefix "VlrCheque"; 0 when the name is another field's.
int numeroCheque(const QString &nome, const char *prefixo)
{
    const QString p = S(prefixo);
    if (!nome.startsWith(p) || nome.size() != p.size() + 1)
        return 0;
    const int n = nome.back().digitValue();
    return n >= 1 && n <= 5 ? n : 0;
}

} // namespace

PagamentosTela::PagamentosTela(TFFatura &form) : QObject(&form), m_form(form)
{
    setObjectName(S("PagamentosTela"));
}

bool PagamentosTela::mostra(const shell::Recusa &recusa)
{
    if (recusa.aceita() && recusa.avisos.empty())
        return false;
    const bool aceita = shell::mostraRecusa(&m_form, recusa);
    return !aceita;
}

ChequesFatura PagamentosTela::cheques() const
{
    ChequesFatura c;
    QWidget *aba = m_form.findChild<QWidget *>(S("DadosCheque"));
    c.abaVisivel = aba && m_form.PageComentarios->isTabVisible(m_form.PageComentarios->indexOf(aba));
    const auto texto = [&](const QString &nome) {
        const auto *e = m_form.findChild<QLineEdit *>(nome);
        return e ? e->text() : QString();
    };
    for (int n = 1; n <= 5; ++n) {
        ChequePreDatado &ch = c.cheques[std::size_t(n - 1)];
        ch.data = texto(S("Dt_Entrada%1").arg(n));
        ch.valor = valor(m_form.findChild<QLineEdit *>(S("VlrCheque%1").arg(n)));
        ch.numero = texto(S("NumCheque%1").arg(n)).trimmed();
    }
    c.sacado = texto(S("Sacado"));
    c.codBanco = texto(S("CodBanco"));
    c.codAgen = texto(S("CodAgen"));
    c.conta = texto(S("Conta"));
    return c;
}

void PagamentosTela::PHabChPre()
{
    QWidget *aba = m_form.findChild<QWidget *>(S("DadosCheque"));
    if (!aba)
        return;
    for (QWidget *w : aba->findChildren<QWidget *>())
        w->setEnabled(true);
    aba->setEnabled(true);
    m_form.PageComentarios->setTabVisible(m_form.PageComentarios->indexOf(aba), true);
    m_form.PageComentarios->setCurrentWidget(aba);
    if (auto *sacado = aba->findChild<QLineEdit *>(S("Sacado")))
        sacado->setFocus();
}

void PagamentosTela::PDesabChPre()
{
    QWidget *aba = m_form.findChild<QWidget *>(S("DadosCheque"));
    if (!aba)
        return;
    for (QWidget *w : aba->findChildren<QWidget *>())
        w->setEnabled(false);
    m_form.PageComentarios->setTabVisible(m_form.PageComentarios->indexOf(aba), false);
}

// After the last cheque: the comments when their page is shown, else the volumes.
void PagamentosTela::avancaAposCheques()
{
    QTabWidget *paginas = m_form.PageControl1;
    QWidget *comentarios = m_form.findChild<QWidget *>(S("Comentarios"));
    const int i = comentarios ? paginas->indexOf(comentarios) : -1;
    if (i >= 0 && paginas->isTabVisible(i)) {
        paginas->setCurrentIndex(i);
        m_form.Observacao->setFocus();
        return;
    }
    QWidget *transp = m_form.findChild<QWidget *>(S("Transpt"));
    if (transp)
        paginas->setCurrentWidget(transp);
    m_form.QtdVolumes->setFocus();
}

bool PagamentosTela::teclaEnter(QWidget *campo)
{
    if (!campo)
        return false;
    const QString nome = campo->objectName();
    const ChequesFatura c = cheques();
    const ModeloFatura &f = m_form.modelo();
    const auto naoNegativo = [&](QLineEdit *e, const QString &palavra) {
        return mostra(FValidaValorNaoNegativo(valor(e), e->isEnabled(), e->objectName(), palavra));
    };
    if (campo == m_form.VlrCheque) {
        if (naoNegativo(m_form.VlrCheque, kNomeCheque))
            return true;
        if (valor(m_form.VlrCheque) > Decimal(0)) {
            PHabChPre();
            return true;
        }
        PDesabChPre();
        return false;
    }
    if (campo == m_form.VlrConvenio) {
        if (naoNegativo(m_form.VlrConvenio, kNomeConvenio))
            return true;
        if (valor(m_form.VlrConvenio).zero() && m_form.VlrDinheiro->isEnabled()) {
            m_form.VlrDinheiro->setFocus();
            return true;
        }
        return false;
    }
    if (campo == m_form.VlrDinheiro)
        return naoNegativo(m_form.VlrDinheiro, kNomeDinheiro);
    if (campo == m_form.Codigo) {
        const ResultadoCampoPagamento r =
            CodigoExit2(m_form.Codigo->text(), m_form.Codigo->isEnabled(), false, f.convenios());
        m_form.Codigo->setText(r.texto);
        return mostra(r.recusa);
    }
    if (campo == m_form.ContaCxa)
        return mostra(ContaCxaExit2(m_form.ContaCxa->text(), m_form.ContaCxa->isEnabled(), f.contasCaixa()));
    if (campo == m_form.DescRec) {
        if (m_form.CBxBanco->isEnabled()) {
            m_form.CBxBanco->setFocus();
            return true;
        }
        return false;
    }
    if (campo == m_form.CbxCarteira)
        return mostra(
            CarteiraExit2(f.conexao(), m_form.CbxCarteira->currentText(), m_form.CbxCarteira->isEnabled()));
    if (campo == m_form.CBxBanco) {
        if (mostra(BancoExit2(f.conexao(), m_form.CBxBanco->currentText(), m_form.CBxBanco->isEnabled())))
            return true;
        if (m_form.CBxBanco->isEnabled()) {
            m_form.CbxCarteira->setFocus();
            return true;
        }
        return false;
    }
    // The drawer's account typed, the cheques follow.
    if (nome == QLatin1String("Conta") && campo->parentWidget() &&
        campo->parentWidget()->objectName() == QLatin1String("DadosCheque")) {
        if (auto *d = m_form.findChild<QLineEdit *>(S("Dt_Entrada1"))) {
            d->setFocus();
            return true;
        }
    }
    if (const int n = numeroCheque(nome, "VlrCheque"))
        return mostra(FValidaValorCheque(c, n));
    if (const int n = numeroCheque(nome, "NumCheque")) {
        const ResultadoCampoPagamento r =
            FVerificaNumeroCheque(f.conexao(), f.sessao().CodEmpresaAtual, c, n);
        static_cast<QLineEdit *>(campo)->setText(r.texto);
        if (mostra(r.recusa))
            return true;
        if (r.avancaFoco) {
            avancaAposCheques();
            return true;
        }
        return false;
    }
    if (const int n = numeroCheque(nome, "Dt_Entrada")) {
        auto *e = static_cast<QLineEdit *>(campo);
        const ResultadoCampoPagamento r =
            FDt_EntradaExit(c, n, valor(m_form.VlrCheque), e->isEnabled(), f.sessao().dataMovimento(),
                            QDate::currentDate(), f.sessao().AnoBase);
        e->setText(r.texto);
        if (mostra(r.recusa))
            return true;
        if (r.avancaFoco) {
            avancaAposCheques();
            return true;
        }
        return false;
    }
    return false;
}

bool FChecaLimiteCreditoTela(TFFatura &form, const EntradaLimiteCredito &entrada,
                             const EntradaRequisicaoFatura &requisicao)
{
    db::Conexao &cx = form.modelo().conexao();
    RespostasLimiteCredito respostas;
    for (;;) {
        const VerificacaoLimite v = FChecaLimiteCredito(cx, entrada, respostas);
        shell::mostraAvisos(v.recusa.avisos);
        if (v.aceita())
            return true;
        if (!v.recusa.texto.isEmpty())
            shell::mostraMensagem(v.recusa.tipo, {}, v.recusa.texto);
        if (v.cancelaForm) {
            form.BtCancelarClick();
            return false;
        }
        if (!v.pergunta.isEmpty()) {
            respostas.informaSenhaAtraso = shell::confirma({}, v.pergunta);
            continue;
        }
        // A dialog of its own each time: its remote request belongs to this order and this kind only.
        seguranca::TFInfSenha dialogo(cx, &form);
        dialogo.TipoPedido = QStringLiteral("51");
        dialogo.CodSenha = v.liberacao;
        dialogo.MontaDados = [&cx, requisicao](int codigo) {
            return FMontaDadosRequis(FDadosRequisicaoFatura(cx, requisicao, codigo));
        };
        dialogo.FSolicitaSenha();
        if (!dialogo.LiberacaoConcedida) {
            if (form.BtOk->isEnabled())
                form.BtOk->setFocus();
            return false;
        }
        (v.liberacao == kCodSenhaLimiteCredito ? respostas.limiteLiberado : respostas.atrasoLiberado) = true;
    }
}

} // namespace faturamento
