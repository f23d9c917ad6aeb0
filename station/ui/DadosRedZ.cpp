#include "DadosRedZ.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "station/DescricaoDadosRedZ.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace posto {

namespace {

using shell::Botao;
using shell::EstadoCadastro;
using shell::ModoTela;

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("#,###,###,##0.00"), v).trimmed();
}

QString empresa()
{
    return shell::globais().CodEmpresaAtual;
}

QString preenchido(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(texto, 4);
}

bool emBranco(QString texto)
{
    return texto.remove(QLatin1Char('/')).trimmed().isEmpty();
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// The date typed (read by positions, a blank left inside the year as a blank) completed in its
// field, the suspicious year warned of first; false when it is no date: said, the field cleared
// and focused.
bool completaData(shell::EditorData *campo, const QString &digitada)
{
    std::vector<shell::Aviso> avisos;
    QString completa;
    try {
        completa = shell::FCompletaData(digitada, QDate::currentDate(), shell::globais().AnoBase, avisos);
    } catch (const shell::ErroConversao &) {
    }
    shell::mostraAvisos(avisos);
    if (!shell::FDataValida(completa)) {
        aviso(QStringLiteral("Data Inválida !!!"));
        campo->clear();
        campo->setFocus();
        return false;
    }
    campo->setText(completa);
    return true;
}

} // namespace

TFDadosRedZ::TFDadosRedZ(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmCadastroBasico(&descricaoDadosRedZ(), parent), m_cx(conexao)
{
    defineConexao(&conexao);
    ECF = editorParteChave(ParteEcfRedZ);
    DtUltRed = qobject_cast<shell::EditorData *>(editorParteChave(ParteDataRedZ));
    NumUltRed = qobject_cast<QLineEdit *>(editor(QStringLiteral("NUMULTRED")));
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        Valores[std::size_t(i)] = qobject_cast<shell::EditorValor *>(
            editor(QString::fromLatin1(ColunasValoresRedZ[std::size_t(i)])));

    // The search by printer and date, above its grid.
    PainelPesquisa = new QWidget(this);
    PainelPesquisa->setObjectName(QStringLiteral("PainelPesquisa"));
    auto *campos = new QGridLayout(PainelPesquisa);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("ECF"), PainelPesquisa), 0, 0);
    PesqECF = new QLineEdit(PainelPesquisa);
    PesqECF->setObjectName(QStringLiteral("PesqECF"));
    PesqECF->setMaxLength(4);
    PesqECF->setMaximumWidth(70);
    campos->addWidget(PesqECF, 1, 0);
    campos->addWidget(new QLabel(QStringLiteral("Data Última Redução Z"), PainelPesquisa), 0, 1);
    PesqDtUltRed = new shell::EditorData(PainelPesquisa);
    PesqDtUltRed->setObjectName(QStringLiteral("PesqDtUltRed"));
    PesqDtUltRed->setMaximumWidth(110);
    campos->addWidget(PesqDtUltRed, 1, 1);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), PainelPesquisa);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    campos->addWidget(BtLimpar, 1, 3);
    campos->setColumnStretch(2, 1);
    PainelPesquisa->setFocusProxy(PesqECF);
    definePainelPesquisa(PainelPesquisa);
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        limpaPesquisa();
        PesqECF->setFocus();
    });
}

bool TFDadosRedZ::tabelaVazia()
{
    return !FExistemDadosRedZ(m_cx, empresa());
}

bool TFDadosRedZ::confereChaveNaTela()
{
    // A refusal moves the focus: that is no exit by Enter.
    const int tecla = std::exchange(UltimaTecla, 0);
    if (ECF->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("ECF não pode ficar em branco !!!"));
        ECF->setFocus();
        return false;
    }
    ECF->setText(preenchido(ECF->text()));
    const QString digitada = DtUltRed->displayText();
    if (emBranco(digitada)) {
        aviso(QStringLiteral("Data da Última Redução Z não pode ficar em branco !!!"));
        DtUltRed->setFocus();
        return false;
    }
    if (!completaData(DtUltRed, digitada))
        return false;
    UltimaTecla = tecla;
    return true;
}

bool TFDadosRedZ::recusaChave()
{
    // Reached by Enter only once confereChaveNaTela took the printer and the date.
    if (ECF->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("ECF não pode ficar em branco !!!"));
        return true;
    }
    if (!DtUltRed->valor().isValid()) {
        aviso(emBranco(DtUltRed->text())
                  ? QStringLiteral("Data da Última Redução Z não pode ficar em branco !!!")
                  : QStringLiteral("Data Inválida !!!"));
        return true;
    }
    return false;
}

bool TFDadosRedZ::FLocalizaChave()
{
    m_lido = FLeDadosRedZ(m_cx, empresa(), preenchido(ECF->text()), DtUltRed->valor());
    return m_lido.has_value();
}

void TFDadosRedZ::PMostraDados()
{
    // The row found by the key, or the one picked in the search grid.
    if (maquina().estado() == EstadoCadastro::PesquisaGrade) {
        const int linha = GridPesq()->currentRow();
        m_lido.reset();
        if (linha >= 0 && std::size_t(linha) < m_encontrados.size())
            m_lido = m_encontrados[std::size_t(linha)];
        limpaPesquisa();
    }
    if (!m_lido)
        return;
    m_mostrado = m_lido;
    ECF->setText(m_mostrado->pdv);
    DtUltRed->setText(m_mostrado->data.toString(QStringLiteral("dd/MM/yyyy")));
    NumUltRed->setText(m_mostrado->numUltRed);
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        Valores[std::size_t(i)]->setText(valorTexto(m_mostrado->valores[std::size_t(i)]));
}

DadosRedZ TFDadosRedZ::dadosDaTela() const
{
    DadosRedZ d;
    d.codEmpresa = m_mostrado ? m_mostrado->codEmpresa : empresa();
    d.pdv = m_mostrado ? m_mostrado->pdv : preenchido(ECF->text());
    d.data = m_mostrado ? m_mostrado->data : DtUltRed->valor();
    d.numUltRed = preenchido(NumUltRed->text());
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        d.valores[std::size_t(i)] = Valores[std::size_t(i)]->valor();
    return d;
}

bool TFDadosRedZ::FValidaDados()
{
    if (maquina().chaveHabilitada()) {
        // The key not checked yet (Ok before Enter on the date): checked now, saved by the next Ok.
        if (confereChaveNaTela())
            maquina().FValidaChave();
        return false;
    }
    NumUltRed->setText(preenchido(NumUltRed->text()));
    return shell::TFrmCadastroBasico::FValidaDados();
}

void TFDadosRedZ::voltaAChave()
{
    QStringList textos{ECF->text(), DtUltRed->text(), NumUltRed->text()};
    for (shell::EditorValor *v : Valores)
        textos << v->text();
    const bool inclusao = Modo() == ModoTela::Inclusao;
    maquina().PExecutaOpcao(); // the mode from its key, the fields cleared
    if (!inclusao)
        return;
    ECF->setText(textos[0]);
    DtUltRed->setText(textos[1]);
    NumUltRed->setText(textos[2]);
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        Valores[std::size_t(i)]->setText(textos[3 + i]);
    ECF->setFocus();
}

void TFDadosRedZ::PGravaDados()
{
    const DadosRedZ d = dadosDaTela();
    try {
        if (Modo() == ModoTela::Inclusao)
            PIncluiDadosRedZ(m_cx, d);
        else if (Modo() == ModoTela::Alteracao)
            PAlteraDadosRedZ(m_cx, d);
    } catch (const shell::ErroNegocio &) {
        voltaAChave();
        throw;
    }
}

void TFDadosRedZ::PExcluiRegistroAtual()
{
    if (!m_mostrado)
        return;
    try {
        PExcluiDadosRedZ(m_cx, m_mostrado->codEmpresa, m_mostrado->pdv, m_mostrado->data);
    } catch (const shell::ErroNegocio &) {
        voltaAChave();
        throw;
    }
}

void TFDadosRedZ::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_lido.reset();
    m_mostrado.reset();
}

void TFDadosRedZ::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    // The row consulted or picked is altered in its amounts only.
    const bool soValores = habilita && Modo() == ModoTela::Alteracao &&
                           (m_estadoAntes == EstadoCadastro::ConsultaComRegistro ||
                            m_estadoAntes == EstadoCadastro::PesquisaEscolhida);
    if (soValores)
        NumUltRed->setEnabled(false);
}

void TFDadosRedZ::PFocaCampoSeguinte()
{
    QWidget *alvo = NumUltRed->isEnabled() ? static_cast<QWidget *>(NumUltRed) : Valores[0];
    if (alvo->isEnabled())
        alvo->setFocus();
    else
        shell::TFrmCadastroBasico::PFocaCampoSeguinte();
}

void TFDadosRedZ::PMostraBotoes()
{
    m_estadoAntes = maquina().estado();
    // A row on screen that is only looked at: the focus on Cancelar, ready to leave it.
    if ((m_estadoAntes == EstadoCadastro::ConsultaComRegistro ||
         m_estadoAntes == EstadoCadastro::PesquisaEscolhida) &&
        botao(Botao::Cancelar)->isEnabled())
        botao(Botao::Cancelar)->setFocus();
}

void TFDadosRedZ::limpaPesquisa()
{
    PesqECF->clear();
    PesqDtUltRed->clear();
    m_encontrados.clear();
    GridPesq()->setRowCount(0);
}

void TFDadosRedZ::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(12);
    g->setHorizontalHeaderLabels(
        {QStringLiteral("FILIAL"), QStringLiteral("ECF"), QStringLiteral("DT.ULT.RED."),
         QStringLiteral("NºULT.RED."), QStringLiteral("GRANDE TOTAL"), QStringLiteral("TOT.VENDA LIQ."),
         QStringLiteral("CANCELAMENTOS"), QStringLiteral("DESCONTOS"), QStringLiteral("SANGRIA"),
         QStringLiteral("SUPRIMENTO"), QStringLiteral("ACRESCIMOS"), QStringLiteral("ACRESC.FINAN.")});
    limpaPesquisa(); // nothing is read until a printer or a date is asked for
}

void TFDadosRedZ::pesquisa()
{
    PesqECF->setText(preenchido(PesqECF->text()));
    QDate data;
    if (const QString digitada = PesqDtUltRed->displayText(); !emBranco(digitada)) {
        if (!completaData(PesqDtUltRed, digitada))
            return;
        data = PesqDtUltRed->valor();
    }
    m_encontrados = FPesquisaDadosRedZ(m_cx, empresa(), PesqECF->text(), data);
    if (m_encontrados.empty()) {
        aviso(mensagemRedZNaoLocalizada());
        limpaPesquisa();
        PesqECF->setFocus();
        return;
    }
    QTableWidget *g = GridPesq();
    g->setRowCount(int(m_encontrados.size()));
    for (std::size_t l = 0; l < m_encontrados.size(); ++l) {
        const DadosRedZ &d = m_encontrados[l];
        QStringList textos{d.codEmpresa, d.pdv, d.data.toString(QStringLiteral("dd/MM/yyyy")), d.numUltRed};
        for (const Decimal &v : d.valores)
            textos << valorTexto(v);
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(int(l), c, item);
        }
    }
    g->resizeColumnsToContents();
    g->setCurrentCell(0, 0);
    g->setFocus();
}

void TFDadosRedZ::PImprimeLista(shell::PedidoLista &pedido)
{
    PMontaListaRedZ(pedido, FPesquisaDadosRedZ(m_cx, empresa(), QString(), QDate()));
}

void TFDadosRedZ::formataValor(shell::EditorValor *v)
{
    if (v->valido())
        v->setText(valorTexto(v->valor()));
}

bool TFDadosRedZ::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == ECF) {
        ECF->setText(preenchido(ECF->text()));
    } else if (foco == DtUltRed) {
        if (DtUltRed->isEnabled() && !confereChaveNaTela())
            return true;
    } else if (foco == NumUltRed) {
        NumUltRed->setText(preenchido(NumUltRed->text()));
    } else if (auto *v = qobject_cast<shell::EditorValor *>(foco);
               v && std::find(Valores.begin(), Valores.end(), v) != Valores.end()) {
        formataValor(v);
        if (v == Valores.back()) {
            botao(Botao::Ok)->setFocus();
            return true;
        }
    } else if (foco == PesqECF) {
        PesqECF->setText(preenchido(PesqECF->text()));
        PesqDtUltRed->setFocus();
        return true;
    } else if (foco == PesqDtUltRed) {
        pesquisa();
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

} // namespace posto
