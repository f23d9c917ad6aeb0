#include "Convenios.h"

#include "registers/AcessoCadastros.h"
#include "registers/ui/FormDoMenu.h"
#include "registers/ui/Parceiros.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/BotaoEstreito.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "suppliers/Convenios.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace fornecedores {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

QLineEdit *editorDigitos(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(largura)), e));
    e->setMaximumWidth(90);
    return e;
}

} // namespace

// ---------------------------------------------------------------- administrators

TFCdAdmCC::TFCdAdmCC(QWidget *parent) : TFrmCadastroBasico(&descricaoAdministradoras(), parent)
{
    auto *grupo = new QGroupBox(QStringLiteral("Antecipação e contas contábeis da filial"), areaCampos());
    auto *linha = new QHBoxLayout(grupo);
    TaxaAntecipacao = new QLineEdit(grupo);
    TaxaAntecipacao->setObjectName(QStringLiteral("TaxaAntecipacao"));
    TaxaAntecipacao->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]{0,2}(,[0-9]{0,2})?")), TaxaAntecipacao));
    TaxaAntecipacao->setMaximumWidth(70);
    ContaCredito = editorDigitos(grupo, "ContaCredito", 9);
    ContaDebito = editorDigitos(grupo, "ContaDebito", 9);
    for (QLineEdit *e : {ContaCredito, ContaDebito})
        e->setToolTip(
            QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir uma Conta Contábil."));
    linha->addWidget(new QLabel(QStringLiteral("Taxa mensal de juros para antecipação (%)"), grupo));
    linha->addWidget(TaxaAntecipacao);
    linha->addWidget(new QLabel(QStringLiteral("C. Contábil Credito"), grupo));
    linha->addWidget(ContaCredito);
    linha->addWidget(new QLabel(QStringLiteral("C. Contábil Debito"), grupo));
    linha->addWidget(ContaDebito);
    auto *inclui = new shell::BotaoEstreito(QStringLiteral("+"), grupo);
    inclui->setObjectName(QStringLiteral("BtIncCtContabil"));
    inclui->setToolTip(QStringLiteral("Inclui Conta Contábil"));
    inclui->setFocusPolicy(Qt::NoFocus);
    connect(inclui, &QPushButton::clicked, this, [] {
        shell::janelaUnica<cadastros::TCadCtCtb>([] { return new cadastros::TCadCtCtb; })->mostra();
    });
    linha->addWidget(inclui);
    linha->addStretch();
    areaCampos()->layout()->addWidget(grupo);

    btconveniado = new QPushButton(QStringLiteral("C&onveniados"), this);
    btconveniado->setObjectName(QStringLiteral("btconveniado"));
    btconveniado->setToolTip(QStringLiteral("F9"));
    btconveniado->setFixedSize(86, 25);
    connect(btconveniado, &QPushButton::clicked, this, [this] { abreConveniados(); });
    if (auto *l = qobject_cast<QBoxLayout *>(layout()))
        l->insertWidget(l->count() - 1, btconveniado, 0, Qt::AlignLeft);
    // The term and the bank typed or picked from their lists.
    const auto seguinte = [this](QComboBox *const *lista) {
        return [this, lista] {
            if (focusWidget() == *lista)
                focusNextChild();
        };
    };
    if (auto *prazo = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODPRAZO")))) {
        MostraPrazo = shell::FListaNoEditorPesquisa(prazo, seguinte(&MostraPrazo));
        MostraPrazo->setObjectName(QStringLiteral("MostraPrazo"));
    }
    if (auto *banco = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODBANCO")))) {
        MostraBanco = shell::FListaNoEditorPesquisa(banco, seguinte(&MostraBanco));
        MostraBanco->setObjectName(QStringLiteral("MostraBanco"));
    }
    // The agency and the account beside their codes, each list narrowed by the codes before it; emptying
    // a code empties the ones that hang on it.
    if (QLineEdit *agencia = campoTexto("CODAGEN")) {
        MostraAgencia = shell::FListaAoLadoDoCodigo(agencia, seguinte(&MostraAgencia));
        MostraAgencia->setObjectName(QStringLiteral("MostraAgencia"));
        MostraAgencia->setMinimumContentsLength(22);
        connect(agencia, &QLineEdit::textChanged, this, [this, agencia] {
            if (agencia->text().trimmed().isEmpty())
                if (QLineEdit *conta = campoTexto("CONTA"))
                    conta->clear();
            preencheContas();
        });
    }
    if (QLineEdit *conta = campoTexto("CONTA")) {
        MostraConta = shell::FListaAoLadoDoCodigo(conta, seguinte(&MostraConta));
        MostraConta->setObjectName(QStringLiteral("MostraConta"));
        MostraConta->setMinimumContentsLength(15);
    }
    if (auto *banco = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODBANCO"))))
        connect(banco->codigo(), &QLineEdit::textChanged, this, [this, banco] {
            if (banco->codigo()->text().trimmed().isEmpty())
                if (QLineEdit *agencia = campoTexto("CODAGEN"))
                    agencia->clear();
            preencheAgencias();
        });
    // Conveniados stands as Lista does: off in a mode and for a user of level "1".
    botao(shell::Botao::Lista)->installEventFilter(this);
    btconveniado->setEnabled(botao(shell::Botao::Lista)->isEnabled());
}

bool TFCdAdmCC::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == botao(shell::Botao::Lista) && evento->type() == QEvent::EnabledChange)
        btconveniado->setEnabled(botao(shell::Botao::Lista)->isEnabled());
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

void TFCdAdmCC::showEvent(QShowEvent *evento)
{
    TFrmCadastroBasico::showEvent(evento);
    // The retention account exists for the clerk only while retention is in use.
    if (CnCorvane())
        if (QWidget *e = editor(QStringLiteral("CONTACXARETENCAO"))) {
            const bool emUso = FRetencaoEmUso(*CnCorvane());
            e->setVisible(emUso);
            for (QLabel *rotulo : areaCampos()->findChildren<QLabel *>())
                if (rotulo->buddy() == e)
                    rotulo->setVisible(emUso);
        }
}

void TFCdAdmCC::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    // A new record starts with no card network ("Nenhuma").
    if (componente == this)
        if (QWidget *e = editor(QStringLiteral("BANDEIRA")))
            shell::defineValorBanco(e, std::int64_t(0));
}

void TFCdAdmCC::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this || !habilita || !CnCorvane())
        return;
    // The lists as the tables stand when a mode starts.
    executa([this] {
        const auto linhas = [this](const char *sql, bool comCodigo) {
            std::vector<std::pair<QString, QString>> l;
            for (const db::Linha &r : CnCorvane()->consultar(QString::fromLatin1(sql))) {
                const QString codigo = r.texto(u"K").trimmed();
                l.emplace_back(codigo, r.texto(u"T").trimmed() +
                                           (comCodigo ? QStringLiteral("; ") + codigo : QString()));
            }
            return l;
        };
        if (MostraPrazo)
            shell::PPreencheListaCodigos(
                MostraPrazo, cadastros::FCondicoesPorDescricao(*CnCorvane()),
                db::paraTexto(shell::valorBanco(editor(QStringLiteral("CODPRAZO")))));
        if (MostraBanco)
            shell::PPreencheListaCodigos(
                MostraBanco,
                linhas("SELECT CODBANCO AS K, NOMEBANCO AS T FROM BANCOS ORDER BY NOMEBANCO", true),
                db::paraTexto(shell::valorBanco(editor(QStringLiteral("CODBANCO")))));
    });
    preencheAgencias();
    preencheContas();
}

bool TFCdAdmCC::FTeclaEnter(int &tecla)
{
    // Enter on a blank term, bank, agency or account reaches its list already open, to pick from it.
    for (const auto &[campo, lista] :
         {std::pair{"CODPRAZO", MostraPrazo}, std::pair{"CODBANCO", MostraBanco}})
        if (auto *e = qobject_cast<shell::EditorPesquisa *>(editor(QLatin1String(campo)));
            e && shell::FAbreListaDoCodigoVazio(e->codigo(), lista))
            return true;
    for (const auto &[campo, lista] : {std::pair{"CODAGEN", MostraAgencia}, std::pair{"CONTA", MostraConta}})
        if (shell::FAbreListaDoCodigoVazio(campoTexto(campo), lista))
            return true;
    // The bank and the agency are kept padded, as their lists and tables hold them.
    if (QLineEdit *agencia = campoTexto("CODAGEN");
        agencia && agencia->hasFocus() && !agencia->text().isEmpty())
        agencia->setText(shell::FZeroEsquerda(agencia->text().trimmed(), 5));
    if (auto *banco = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODBANCO")));
        banco && banco->codigo()->hasFocus() && !banco->codigo()->text().isEmpty())
        banco->codigo()->setText(shell::FZeroEsquerda(banco->codigo()->text().trimmed(), 4));
    return TFrmCadastroBasico::FTeclaEnter(tecla);
}

QLineEdit *TFCdAdmCC::campoTexto(const char *coluna) const
{
    return qobject_cast<QLineEdit *>(editor(QLatin1String(coluna)));
}

void TFCdAdmCC::preencheAgencias()
{
    QLineEdit *agencia = campoTexto("CODAGEN");
    auto *banco = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODBANCO")));
    if (!MostraAgencia || !agencia || !banco || !CnCorvane())
        return;
    const QString codBanco = banco->codigo()->text().trimmed();
    executa([&] {
        std::vector<std::pair<QString, QString>> linhas;
        if (!codBanco.isEmpty())
            for (const db::Linha &r : CnCorvane()->consultar(
                     QStringLiteral(
                         "SELECT CODAGEN, NOMEAGEN FROM AGENCIA WHERE CODBANCO = :B ORDER BY NOMEAGEN"),
                     {{QStringLiteral("B"), shell::FZeroEsquerda(codBanco, 4)}})) {
                const QString c = r.texto(u"CODAGEN").trimmed();
                linhas.emplace_back(c, r.texto(u"NOMEAGEN").trimmed() + QStringLiteral("; ") + c);
            }
        shell::PPreencheListaCodigos(MostraAgencia, linhas, agencia->text());
    });
}

void TFCdAdmCC::preencheContas()
{
    QLineEdit *agencia = campoTexto("CODAGEN"), *conta = campoTexto("CONTA");
    auto *banco = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODBANCO")));
    if (!MostraConta || !agencia || !conta || !banco || !CnCorvane())
        return;
    const QString codBanco = banco->codigo()->text().trimmed(), codAgencia = agencia->text().trimmed();
    executa([&] {
        std::vector<std::pair<QString, QString>> linhas;
        if (!codBanco.isEmpty() && !codAgencia.isEmpty())
            for (const db::Linha &r : CnCorvane()->consultar(
                     QStringLiteral("SELECT CONTA FROM CONTAS WHERE (CODEMPRESA = :TODAS OR CODEMPRESA = :E) "
                                    "AND CODBANCO = :B AND CODAGEN = :A ORDER BY CODBANCO, CODAGEN, CONTA"),
                     {{QStringLiteral("TODAS"), QStringLiteral("ZZ")},
                      {QStringLiteral("E"), shell::globais().CodEmpresaAtual},
                      {QStringLiteral("B"), shell::FZeroEsquerda(codBanco, 4)},
                      {QStringLiteral("A"), shell::FZeroEsquerda(codAgencia, 5)}})) {
                const QString c = r.texto(u"CONTA").trimmed();
                linhas.emplace_back(c, c);
            }
        shell::PPreencheListaCodigos(MostraConta, linhas, conta->text());
    });
}

bool TFCdAdmCC::FTeclaF9(int &tecla)
{
    if (btconveniado->isEnabled())
        abreConveniados();
    tecla = 0;
    return false;
}

void TFCdAdmCC::abreConveniados()
{
    if (!CnCorvane())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One report window, brought forward again while it is open.
    static QPointer<TFCLICONVENIADO> relatorio;
    if (!relatorio)
        relatorio = new TFCLICONVENIADO(*CnCorvane());
    QApplication::restoreOverrideCursor();
    relatorio->show();
    relatorio->raise();
}

ComplementoAdministradora TFCdAdmCC::complemento() const
{
    return {TaxaAntecipacao->text(), ContaCredito->text(), ContaDebito->text()};
}

QString TFCdAdmCC::codigo() const
{
    return shell::FZeroEsquerda(db::paraTexto(shell::valorBanco(CampoChave())).trimmed(), 4);
}

void TFCdAdmCC::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    if (!CnCorvane())
        return;
    const ComplementoAdministradora c =
        FLeComplemento(*CnCorvane(), shell::globais().CodEmpresaAtual, codigo());
    TaxaAntecipacao->setText(c.taxaAntecipacao);
    ContaCredito->setText(c.contaCredito);
    ContaDebito->setText(c.contaDebito);
}

bool TFCdAdmCC::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    if (!CnCorvane() || (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao))
        return true;
    if (const QString vencimento = FValidaVencimento(registroNaTela()); !vencimento.isEmpty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), vencimento);
        if (QWidget *e = editor(QStringLiteral("DIAVENCIMENTO")))
            e->setFocus();
        return false;
    }
    QString campo;
    const QString erro = FValidaComplemento(*CnCorvane(), complemento(), campo);
    if (erro.isEmpty())
        return true;
    mostraMensagem(TipoMensagem::Aviso,
                   campo == QLatin1String("TAXA") ? QStringLiteral("Atenção") : QStringLiteral("Aviso"),
                   erro);
    QLineEdit *e = campo == QLatin1String("TAXA")      ? TaxaAntecipacao
                   : campo == QLatin1String("CREDITO") ? ContaCredito
                                                       : ContaDebito;
    e->clear();
    e->setFocus();
    return false;
}

void TFCdAdmCC::PGravaDados()
{
    TFrmCadastroBasico::PGravaDados();
    if (CnCorvane() && (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao))
        PGravaComplemento(*CnCorvane(), shell::globais().CodEmpresaAtual, codigo(), complemento());
}

// ---------------------------------------------------------------- freight

TFCdTbFret::TFCdTbFret(QWidget *parent) : TFrmCadastroBasico(&descricaoFretes(), parent) {}

// ---------------------------------------------------------------- agreement clients report

TFCLICONVENIADO::TFCLICONVENIADO(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FCLICONVENIADO"));
    setWindowTitle(QStringLiteral("Relatório de clientes conveniados"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    std::vector<std::pair<QString, QString>> filiais, convenios;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
        filiais.emplace_back(l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA").trimmed());
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODIGO, NOME FROM CARTCON ORDER BY NOME")))
        convenios.emplace_back(l.texto(u"CODIGO").trimmed(), l.texto(u"NOME").trimmed());
    auto codigo = [this](const char *nome, const char *nomeLista, int largura,
                         const std::vector<std::pair<QString, QString>> &linhas, QComboBox *&lista) {
        auto *p = new shell::EditorPesquisaLista(largura, this);
        p->preenche(linhas);
        QLineEdit *e = p->codigo();
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(largura);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setMaximumWidth(60);
        lista = p->lista();
        lista->setObjectName(QLatin1String(nomeLista));
        return p;
    };
    auto data = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(100);
        return e;
    };
    auto *empresaIni = codigo("codempresa", "mostraEmpresa", 2, filiais, mostraEmpresa);
    auto *empresaFim = codigo("codempresaf", "mostraempresaF", 2, filiais, mostraempresaF);
    auto *convenio = codigo("EdCodCon", "EdMostraConvenio", 4, convenios, EdMostraConvenio);
    codempresa = empresaIni->codigo();
    codempresaf = empresaFim->codigo();
    EdCodCon = convenio->codigo();
    dtinicial = data("dtinicial");
    dtfinal = data("dtfinal");
    auto par = [this](QWidget *a, const char *meio, QWidget *b) {
        auto *l = new QHBoxLayout;
        l->addWidget(new QLabel(QStringLiteral("De:"), this));
        l->addWidget(a);
        l->addWidget(new QLabel(QString::fromUtf8(meio), this));
        l->addWidget(b);
        l->addStretch();
        return l;
    };
    form->addRow(QStringLiteral("Pesquisar por empresa:"), par(empresaIni, "à:", empresaFim));
    form->addRow(QStringLiteral("Pesquisar por data:"), par(dtinicial, "à:", dtfinal));
    form->addRow(QStringLiteral("Convênio:"), convenio);
    raiz->addLayout(form);
    auto *botoes = new QHBoxLayout;
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btNovo = new QPushButton(QStringLiteral("&Novo relatório"), this);
    bbSair = new QPushButton(QStringLiteral("&Sair"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btNovo->setObjectName(QStringLiteral("btNovo"));
    bbSair->setObjectName(QStringLiteral("bbSair"));
    botoes->addStretch();
    for (QPushButton *b : {btImprimir, btNovo, bbSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btImprimir, &QPushButton::clicked, this, [this] { btImprimirClick(); });
    connect(btNovo, &QPushButton::clicked, this, [this] { btNovoClick(); });
    connect(bbSair, &QPushButton::clicked, this, &QDialog::close);
    // Leaving a field with Enter checks it; the dates are checked however they are left.
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->tecla(codempresa, Qt::Key_Return, [this] { return !codEmpresaExit(false); })
        .tecla(codempresaf, Qt::Key_Return, [this] { return !codEmpresaExit(true); })
        .tecla(EdCodCon, Qt::Key_Return, [this] { return !EdCodConExit(); })
        .tecla(mostraEmpresa, Qt::Key_Escape, [this] { return escNaLista(codempresa); })
        .tecla(mostraempresaF, Qt::Key_Escape, [this] { return escNaLista(codempresaf); })
        .tecla(EdMostraConvenio, Qt::Key_Escape, [this] { return escNaLista(EdCodCon); })
        .tecla(Qt::Key_F9, btImprimir)
        .tecla(Qt::Key_F7, btNovo)
        .antesDosControles();
    // Reaching a list by Enter with its code empty drops it down.
    for (auto [lista, campo] : {std::pair{mostraEmpresa, codempresa}, std::pair{mostraempresaF, codempresaf},
                                std::pair{EdMostraConvenio, EdCodCon}})
        teclado->chegada(lista, [lista, campo] {
            if (campo->text().trimmed().isEmpty())
                lista->showPopup();
        });
    connect(dtinicial, &QLineEdit::editingFinished, this, [this] { verificadata(false); });
    connect(dtfinal, &QLineEdit::editingFinished, this, [this] { verificadata(true); });
    resize(640, 180);
}

bool TFCLICONVENIADO::escNaLista(QLineEdit *campo)
{
    campo->clear();
    dtinicial->setFocus();
    return true;
}

namespace {

QString textoData(const QLineEdit *e)
{
    QString t = e->text();
    return QString(t).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : t;
}

} // namespace

FiltroConveniados TFCLICONVENIADO::filtro() const
{
    return {codempresa->text(), codempresaf->text(), textoData(dtinicial), textoData(dtfinal),
            EdCodCon->text()};
}

bool TFCLICONVENIADO::codEmpresaExit(bool segundo)
{
    FiltroConveniados f = filtro();
    const QString erro = FValidaEmpresaConveniados(m_conexao, f, segundo);
    QLineEdit *e = segundo ? codempresaf : codempresa;
    e->setText(segundo ? f.empresaFim : f.empresaIni);
    QComboBox *lista = segundo ? mostraempresaF : mostraEmpresa;
    const int i = e->text().isEmpty() ? 0 : lista->findData(e->text());
    lista->setCurrentIndex(std::max(i, 0));
    if (erro.isEmpty())
        return true;
    mostraMensagem(TipoMensagem::Aviso, segundo ? QStringLiteral("Atenção!") : QStringLiteral("Aviso!"),
                   erro);
    e->setFocus();
    return false;
}

bool TFCLICONVENIADO::EdCodConExit()
{
    QString codigo = EdCodCon->text(), nome;
    const QString erro = FValidaConvenio(m_conexao, codigo, nome);
    EdCodCon->setText(codigo);
    const int i = codigo.isEmpty() ? 0 : EdMostraConvenio->findData(codigo);
    EdMostraConvenio->setCurrentIndex(std::max(i, 0));
    if (erro.isEmpty())
        return true;
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso!"), erro);
    EdCodCon->setFocus();
    return false;
}

bool TFCLICONVENIADO::verificadata(bool saidaFinal)
{
    FiltroConveniados f = filtro();
    bool focaFinal = false;
    std::vector<shell::Aviso> avisos;
    const QString erro =
        FCompletaDatasConveniados(f, saidaFinal, focaFinal, shell::sessaoAtual().AnoBase, avisos);
    shell::mostraAvisos(avisos);
    dtinicial->setText(f.dataIni);
    dtfinal->setText(f.dataFim);
    if (erro.isEmpty())
        return true;
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
    (focaFinal ? dtfinal : dtinicial)->setFocus();
    return false;
}

void TFCLICONVENIADO::btImprimirClick()
{
    QString codigo = EdCodCon->text(), nome;
    FValidaConvenio(m_conexao, codigo, nome);
    std::vector<shell::Aviso> avisos;
    const shell::PedidoLista pedido =
        FRelatorioConveniados(m_conexao, shell::sessaoAtual(), filtro(), nome, avisos);
    shell::mostraAvisos(avisos);
    if (shell::impressoraListaCadastro())
        shell::impressoraListaCadastro()(pedido);
    raise();
}

void TFCLICONVENIADO::btNovoClick()
{
    for (QLineEdit *e : {codempresa, codempresaf, dtinicial, dtfinal, EdCodCon})
        e->clear();
    codempresa->setFocus();
}

void instalaFormsConvenios()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00021")] = cadastros::formDoMenu<TFCdAdmCC>();
    forms[QStringLiteral("TbFrete")] = cadastros::formDoMenu<TFCdTbFret>();
}

} // namespace fornecedores
