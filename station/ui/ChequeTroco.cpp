#include "ChequeTroco.h"

#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "station/DescricaoChequeTroco.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace posto {

using shell::Botao;
using shell::EstadoCadastro;
using shell::ModoTela;
using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

QString empresa()
{
    return shell::sessaoAtual().CodEmpresaAtual;
}

// The date as typed: blank when only its separators are left.
bool dataEmBranco(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

QString hoje()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A blank registration date gets today's on entering it, as the clerk registers the sheets the
// day they arrive.
class DataDeHoje : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *e = qobject_cast<QLineEdit *>(objeto);
        if (evento->type() == QEvent::FocusIn && e && e->isEnabled() && dataEmBranco(e))
            e->setText(hoje());
        return false;
    }
};

// A list beside a code is enabled as its code is, whoever enables the code.
class ListaSegueCodigo : public QObject
{
public:
    ListaSegueCodigo(QLineEdit *codigo, QComboBox *lista) : QObject(lista), m_lista(lista)
    {
        codigo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::EnabledChange)
            m_lista->setEnabled(static_cast<QWidget *>(objeto)->isEnabled());
        return false;
    }

private:
    QComboBox *m_lista;
};

shell::LinhasLista linhas(const std::vector<OpcaoCheque> &opcoes)
{
    shell::LinhasLista l;
    for (const OpcaoCheque &o : opcoes)
        l.emplace_back(o.codigo, o.nome);
    return l;
}

bool temCodigo(const std::vector<OpcaoCheque> &opcoes, const QString &codigo)
{
    return std::any_of(opcoes.begin(), opcoes.end(),
                       [&](const OpcaoCheque &o) { return o.codigo == codigo; });
}

} // namespace

TFChequeTroco::TFChequeTroco(QWidget *parent) : shell::TFrmCadastroBasico(&descricaoChequeTroco(), parent)
{
    CodBanco = editorParteChave(ParteBancoCheque);
    CodAgencia = editorParteChave(ParteAgenciaCheque);
    CodConta = editorParteChave(ParteContaCheque);
    NumCheque = editorParteChave(ParteNumeroCheque);
    DtCadastro = qobject_cast<QLineEdit *>(editor(QStringLiteral("DTCADASTRO")));
    DtCadastro->installEventFilter(new DataDeHoje(DtCadastro));
    GridCheque = GridPesq();
    BtInc = botao(Botao::Incluir);
    BtAlt = botao(Botao::Alterar);
    BtExc = botao(Botao::Excluir);
    BtCons = botao(Botao::Consulta);
    BtLista = botao(Botao::Lista);
    BtPesq = botao(Botao::Pesquisa);
    BtOk = botao(Botao::Ok);
    BtCancelar = botao(Botao::Cancelar);
    BtAnterior = botao(Botao::Anterior);
    BtProximo = botao(Botao::Proximo);
    BtVoltar = botao(Botao::Voltar);
    BtSair = botao(Botao::Sair);

    // Each list right after its code, so Enter goes code, list, next code; it follows the code
    // typed and the rows of the bank (and agency) typed before it.
    const auto lista = [this](QLineEdit *codigo, const char *nome) {
        QComboBox *l = shell::FListaAoLadoDoCodigo(codigo, {});
        l->setObjectName(QString::fromLatin1(nome));
        l->setProperty("Tag", 99); // enabled as its code is
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(30, u'M')));
        l->setEnabled(codigo->isEnabled());
        new ListaSegueCodigo(codigo, l);
        return l;
    };
    MostraBanco = lista(CodBanco, "MostraBanco");
    MostraAgencia = lista(CodAgencia, "MostraAgencia");
    MostraConta = lista(CodConta, "MostraConta");
    const auto encheAgencias = [this] {
        shell::PPreencheListaCodigos(MostraAgencia,
                                     CnCorvane() ? linhas(FAgenciasCheque(*CnCorvane(), CodBanco->text()))
                                                 : shell::LinhasLista{},
                                     CodAgencia->text());
    };
    const auto encheContas = [this] {
        shell::PPreencheListaCodigos(
            MostraConta,
            CnCorvane() ? linhas(FContasCheque(*CnCorvane(), empresa(), CodBanco->text(), CodAgencia->text()))
                        : shell::LinhasLista{},
            CodConta->text());
    };
    connect(CodBanco, &QLineEdit::textChanged, this, [=] {
        encheAgencias();
        encheContas();
    });
    connect(CodAgencia, &QLineEdit::textChanged, this, encheContas);
    connect(MostraBanco, &QComboBox::activated, this, [this] { escolheNaLista(MostraBanco, CodBanco); });
    connect(MostraAgencia, &QComboBox::activated, this,
            [this] { escolheNaLista(MostraAgencia, CodAgencia); });

    LbEmitido = new QLabel(QStringLiteral("Emitido"), DtCadastro->parentWidget());
    LbEmitido->setObjectName(QStringLiteral("LbEmitido"));
    LbEmitido->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
    LbEmitido->setProperty("Tag", 99);
    shell::PPoeAoLado(DtCadastro, LbEmitido);
    LbEmitido->hide();
}

void TFChequeTroco::escolheNaLista(QComboBox *lista, QLineEdit *campo)
{
    if (!CnCorvane() || !campo->isEnabled())
        return;
    // The agency and account typed before belong to the old bank (agency).
    if (lista == MostraBanco && !CodAgencia->text().isEmpty() &&
        !temCodigo(FAgenciasCheque(*CnCorvane(), CodBanco->text()), CodAgencia->text()))
        CodAgencia->clear();
    if (!CodConta->text().isEmpty() &&
        !temCodigo(FContasCheque(*CnCorvane(), empresa(), CodBanco->text(), CodAgencia->text()),
                   CodConta->text()))
        CodConta->clear();
}

bool TFChequeTroco::tabelaVazia()
{
    return CnCorvane() && FChequesTroco(*CnCorvane()).empty();
}

ChequeTroco TFChequeTroco::doForm() const
{
    return {CodBanco->text().trimmed(),
            CodAgencia->text().trimmed(),
            CodConta->text().trimmed(),
            NumCheque->text().trimmed(),
            QDate::fromString(DtCadastro->text(), QStringLiteral("dd/MM/yyyy")),
            {}};
}

void TFChequeTroco::mostra(const ChequeTroco &c)
{
    CodBanco->setText(c.banco);
    CodAgencia->setText(c.agencia);
    CodConta->setText(c.conta);
    NumCheque->setText(c.numero);
    DtCadastro->setText(c.cadastro.toString(QStringLiteral("dd/MM/yyyy")));
    LbEmitido->setVisible(c.emitido == QLatin1String("S"));
}

bool TFChequeTroco::confereConta(bool exigido)
{
    if (!CnCorvane())
        return true;
    ChequeTroco c = doForm();
    const shell::Recusa r = FConfereContaCheque(*CnCorvane(), empresa(), c, exigido);
    // The codes padded as they are kept, the key's parts in step.
    CodBanco->setText(c.banco);
    CodAgencia->setText(c.agencia);
    if (r.aceita())
        return true;
    UltimaTecla = 0; // a refusal moves the focus: that is no exit by Enter
    shell::mostraRecusa(this, r);
    return false;
}

bool TFChequeTroco::recusaChave()
{
    if (!CnCorvane())
        return false;
    if (!confereConta(true))
        return true;
    const ChequeDoNumero n = FConfereNumeroCheque(*CnCorvane(), empresa(), doForm(), Modo());
    if (n.aceita()) {
        m_lido = n.registrado;
        return false;
    }
    shell::Recusa r = n;
    r.campo.clear(); // the machine puts the focus back on the key
    if (n.registrado && (Modo() == ModoTela::Alteracao || Modo() == ModoTela::Exclusao)) {
        // An issued cheque is shown with its stamp, refused and the mode left.
        mostra(*n.registrado);
        shell::mostraRecusa(this, r);
        maquina().clica(Botao::Cancelar);
        return true;
    }
    r.limpaCampo = false;
    shell::mostraRecusa(this, r);
    // The number is what was wrong: the machine puts the focus back on it.
    m_focaNumero = true;
    return true;
}

void TFChequeTroco::focaChave()
{
    QLineEdit *alvo = std::exchange(m_focaNumero, false) && NumCheque->isEnabled() ? NumCheque : CodBanco;
    alvo->setFocus();
    // Asked while the focus is leaving the key (a refused key): put back once that ends.
    QTimer::singleShot(0, alvo, [alvo] {
        if (alvo->isEnabled() && alvo->isVisible() && !alvo->hasFocus())
            alvo->setFocus();
    });
}

bool TFChequeTroco::recusaModo(Botao b)
{
    if ((b != Botao::Alterar && b != Botao::Excluir) || !m_mostrado || !CnCorvane())
        return false;
    shell::Recusa r = FConfereNumeroCheque(*CnCorvane(), empresa(), *m_mostrado,
                                           b == Botao::Alterar ? ModoTela::Alteracao : ModoTela::Exclusao);
    if (r.aceita())
        return false;
    r.campo.clear(); // a mode refused leaves the focus where it is
    shell::mostraRecusa(this, r);
    return true;
}

bool TFChequeTroco::FLocalizaChave()
{
    return m_lido.has_value();
}

void TFChequeTroco::PMostraDados()
{
    // The cheque found by the key, or the one picked in the search grid.
    if (maquina().estado() == EstadoCadastro::PesquisaGrade) {
        const int linha = GridPesq()->currentRow();
        m_lido.reset();
        if (linha >= 0 && std::size_t(linha) < m_encontrados.size()) {
            m_indice = linha;
            m_lido = m_encontrados[std::size_t(linha)];
        }
    }
    if (!m_lido)
        return;
    m_mostrado = m_lido;
    mostra(*m_mostrado);
}

bool TFChequeTroco::FValidaDados()
{
    if (!confereConta(true))
        return false;
    if (maquina().chaveHabilitada() && !maquina().FValidaChave())
        return false;
    if (Modo() == ModoTela::Inclusao || Modo() == ModoTela::Alteracao) {
        const bool branco = dataEmBranco(DtCadastro);
        if (branco || !doForm().cadastro.isValid()) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                           branco ? QStringLiteral("A data não pode ficar em branco")
                                  : QStringLiteral("Data do Cadastro inválida.  "));
            if (branco)
                DtCadastro->clear();
            DtCadastro->setFocus();
            return false;
        }
    }
    return shell::TFrmCadastroBasico::FValidaDados();
}

void TFChequeTroco::PGravaDados()
{
    ChequeTroco c = doForm();
    if (Modo() == ModoTela::Alteracao && m_mostrado) {
        // The key stays the cheque's; only its date changes.
        const QDate data = c.cadastro;
        c = *m_mostrado;
        c.cadastro = data;
    }
    const bool inclusao = Modo() == ModoTela::Inclusao;
    PGravaChequeTroco(*CnCorvane(), empresa(), c, shell::globais().ControleTurnoAtual, inclusao);
    if (inclusao)
        m_repete = c;
}

void TFChequeTroco::PExcluiRegistroAtual()
{
    if (m_mostrado)
        PExcluiChequeTroco(*CnCorvane(), empresa(), *m_mostrado);
}

void TFChequeTroco::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_lido.reset();
    m_mostrado.reset();
    LbEmitido->hide();
    if (Modo() != ModoTela::Inclusao) {
        m_repete.reset();
        return;
    }
    if (m_repete) {
        // Saved, the next sheet of the same account: only its number is asked.
        m_focaNumero = true;
        CodBanco->setText(m_repete->banco);
        CodAgencia->setText(m_repete->agencia);
        CodConta->setText(m_repete->conta);
        DtCadastro->setText(m_repete->cadastro.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TFChequeTroco::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    // The connection is set after construction: the banks are read the first time they are asked.
    if (CnCorvane() && MostraBanco->count() == 0)
        shell::PPreencheListaCodigos(MostraBanco, linhas(FBancosCheque(*CnCorvane())), CodBanco->text());
    for (auto [lista, codigo] : {std::pair{MostraBanco, CodBanco}, std::pair{MostraAgencia, CodAgencia},
                                 std::pair{MostraConta, CodConta}})
        lista->setEnabled(codigo->isEnabled());
}

void TFChequeTroco::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(6);
    g->setHorizontalHeaderLabels({QStringLiteral("Código Banco"), QStringLiteral("Agência"),
                                  QStringLiteral("Conta"), QStringLiteral("Número Cheque"),
                                  QStringLiteral("Data"), QStringLiteral("Emitido")});
    m_encontrados = CnCorvane() ? FChequesTroco(*CnCorvane()) : std::vector<ChequeTroco>{};
    g->setRowCount(int(m_encontrados.size()));
    for (int l = 0; l < int(m_encontrados.size()); ++l) {
        const ChequeTroco &c = m_encontrados[std::size_t(l)];
        const QString v[] = {c.banco,
                             c.agencia,
                             c.conta,
                             c.numero,
                             c.cadastro.toString(QStringLiteral("dd/MM/yyyy")),
                             c.emitido == QLatin1String("N") ? QStringLiteral("Não") : QStringLiteral("Sim")};
        for (int k = 0; k < 6; ++k)
            g->setItem(l, k, new QTableWidgetItem(v[k]));
    }
}

void TFChequeTroco::PProximoRegistro()
{
    if (m_encontrados.empty() && CnCorvane())
        m_encontrados = FChequesTroco(*CnCorvane());
    if (m_encontrados.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("Não há nenhum cheque cadastrado !"));
        return;
    }
    int j = m_indice + 1;
    if (j >= int(m_encontrados.size())) {
        QApplication::beep(); // round to the other end
        j = 0;
    }
    m_indice = j;
    m_lido = m_encontrados[std::size_t(j)];
    PMostraDados();
}

void TFChequeTroco::PRegistroAnterior()
{
    if (m_encontrados.empty() && CnCorvane())
        m_encontrados = FChequesTroco(*CnCorvane());
    if (m_encontrados.empty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("Não há nenhum cheque cadastrado !"));
        return;
    }
    int j = m_indice - 1;
    if (j < 0 || j >= int(m_encontrados.size())) {
        QApplication::beep();
        j = int(m_encontrados.size()) - 1;
    }
    m_indice = j;
    m_lido = m_encontrados[std::size_t(j)];
    PMostraDados();
}

void TFChequeTroco::imprimeLista()
{
    if (!CnCorvane())
        return;
    const std::vector<ChequeTroco> cheques = FChequesTroco(*CnCorvane());
    const shell::Sessao s = shell::sessaoAtual();
    impressao::FExecutaRelatorioTexto(
        *CnCorvane(), QStringLiteral("FChequeTroco"),
        [&](impressao::TPrintFast &pf) { PPreparaListaCheques(pf, s.NomeFilialAtual, s.TituloSistema); },
        [&](impressao::TPrintFast &pf) { PImprimeListaCheques(pf, cheques); });
    window()->activateWindow();
}

bool TFChequeTroco::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    // A blank code: its list drops down to pick from; a list reached with its code blank likewise.
    for (auto [lista, codigo] : {std::pair{MostraBanco, CodBanco}, std::pair{MostraAgencia, CodAgencia},
                                 std::pair{MostraConta, CodConta}}) {
        if ((foco == codigo || foco == lista) && codigo->isEnabled() && codigo->text().trimmed().isEmpty() &&
            lista->count() > 1) {
            UltimaTecla = 0; // no exit of the code by Enter: the list is its choice
            lista->setFocus();
            lista->showPopup();
            return true;
        }
        if (foco == codigo && codigo->isEnabled() && !confereConta(false))
            return true;
    }
    if (foco == NumCheque && NumCheque->isEnabled() && !confereConta(true))
        return true;
    if (foco == DtCadastro && DtCadastro->isEnabled() && dataEmBranco(DtCadastro)) {
        DtCadastro->setText(hoje());
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

} // namespace posto
