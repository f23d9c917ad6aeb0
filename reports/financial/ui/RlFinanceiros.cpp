#include "RlFinanceiros.h"

#include "RlVcCli.h"

#include "registers/AcessoCadastros.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/db/Resultado.h"
#include "shell/financeiro/Moeda.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace relatorios {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

bool inteiro(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

TFRelMvCheque::TFRelMvCheque(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRelMvCheque"),
               QStringLiteral("Relatório de Movimentação de Cheques"), parent)
{
    empresa1 = &criaPar(Par::Empresa, QStringLiteral("CodEmpresa1"), QStringLiteral("MostraEmpresa1"), 2);
    empresa2 =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresa2"), QStringLiteral("MostraEmpresa2"), 2, true);
    adicionaLinha(QStringLiteral("Empresa de:"), {empresa1->codigo, empresa1->mostra});
    adicionaLinha(QStringLiteral("até:"), {empresa2->codigo, empresa2->mostra});

    auto valor = [this](const QString &nome) {
        auto *v = new shell::EditorValor(2, corpo(), false);
        v->setObjectName(nome);
        v->defineValor(Decimal());
        v->setMaximumWidth(130);
        return v;
    };
    Valor1 = valor(QStringLiteral("Valor1"));
    Valor2 = valor(QStringLiteral("Valor2"));
    auto *a1 = new QLabel(QStringLiteral("a"), corpo());
    adicionaLinha(QStringLiteral("Valores de:"), {Valor1, a1, Valor2});

    auto data = [this](const QString &nome) {
        auto *d = new shell::EditorData(corpo());
        d->setObjectName(nome);
        return d;
    };
    DataMov1 = data(QStringLiteral("DataMov1"));
    DataMov2 = data(QStringLiteral("DataMov2"));
    DataBaixa1 = data(QStringLiteral("DataBaixa1"));
    DataBaixa2 = data(QStringLiteral("DataBaixa2"));
    adicionaLinha(QStringLiteral("Data Emissão"),
                  {DataMov1, new QLabel(QStringLiteral("a"), corpo()), DataMov2});
    adicionaLinha(QStringLiteral("Data Baixa"),
                  {DataBaixa1, new QLabel(QStringLiteral("a"), corpo()), DataBaixa2});

    adicionaLinha(QString(), {grupoDeOpcoes(corpo(), QStringLiteral("RGCheques"), QStringLiteral("Cheques"),
                                            {{&RbAVista, QStringLiteral("Á vista")},
                                             {&RbPreDatado, QStringLiteral("Pré-datado")},
                                             {&RbTodos, QStringLiteral("Todos")}},
                                            2)});

    CkChBaixa = new QCheckBox(QStringLiteral("Somente Cheques baixados"), corpo());
    CkChBaixa->setObjectName(QStringLiteral("CkChBaixa"));
    ChHistoricoCompleto = new QCheckBox(QStringLiteral("Imprimir Histórico Completo (2 Linhas)"), corpo());
    ChHistoricoCompleto->setObjectName(QStringLiteral("ChHistoricoCompleto"));
    ChMarcarCheques = new QCheckBox(QStringLiteral("Marcar cheques de pré-liquidações"), corpo());
    ChMarcarCheques->setObjectName(QStringLiteral("ChMarcarCheques"));
    adicionaLinha(QString(), {CkChBaixa});
    adicionaLinha(QString(), {ChHistoricoCompleto});
    adicionaLinha(QString(), {ChMarcarCheques});
    const db::Resultado p = conexao.consultar(QStringLiteral("SELECT PRELIQUIDACAO FROM PARAREC"));
    ChMarcarCheques->setVisible(!p.vazio() && p.primeira().texto(u"PRELIQUIDACAO") == QLatin1String("S"));

    defineSemTeclasF();
    defineBotoesAtivosNaExecucao();
    BtImprimir->setText(QStringLiteral("&Imprimir"));
    BtLimpar->setText(QStringLiteral("Li&mpar"));
    BtSair->setText(QStringLiteral("&Sair"));
}

bool TFRelMvCheque::confereEmpresa(ParCodigo &par)
{
    if (!par.codigo->isEnabled())
        return true;
    const QString digitado = par.codigo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(digitado, 2);
    auto recusa = [&](const char *mensagem) {
        aviso(QString::fromUtf8(mensagem));
        par.codigo->clear();
        par.codigo->setFocus();
        return false;
    };
    if (!inteiro(codigo))
        return recusa("Código inválido !");
    const int i = FLocalizaCodigo(par.lista, codigo);
    if (i < 0)
        return recusa("Código não Cadastrado !");
    par.codigo->setText(codigo);
    par.mostra->setCurrentIndex(i);
    return true;
}

bool TFRelMvCheque::CodEmpresaExit2()
{
    return confereEmpresa(*empresa1);
}

bool TFRelMvCheque::CodEmpresa2Exit2()
{
    if (!confereEmpresa(*empresa2))
        return false;
    const QString ini = empresa1->codigo->text().trimmed(), fim = empresa2->codigo->text().trimmed();
    if (!ini.isEmpty() && !fim.isEmpty() && ini > fim) {
        aviso(QStringLiteral("Código da empresa final não pode ser inferior ao da inicial!"));
        empresa2->codigo->clear();
        empresa2->codigo->setFocus();
        return false;
    }
    return true;
}

bool TFRelMvCheque::confereData(shell::EditorData *campo, const QString &padrao, const QString &nome,
                                shell::EditorData *ini, shell::EditorData *fim)
{
    if (!campo->isEnabled())
        return true;
    if (campo->vazio())
        campo->setText(padrao);
    if (!shell::FValidaData(campo, nome))
        return false;
    const shell::EditorData *outro = campo == ini ? fim : ini;
    if (!outro->vazio() && ini->valor().isValid() && fim->valor().isValid() && fim->valor() < ini->valor()) {
        aviso(QStringLiteral("Data inicial deve ser menor que data final !"));
        ini->clear();
        fim->clear();
        ini->setFocus();
        return false;
    }
    return true;
}

bool TFRelMvCheque::DataMov1Exit2()
{
    return confereData(DataMov1, QStringLiteral("01/01/1900"), QStringLiteral("Data de emissão inicial "),
                       DataMov1, DataMov2);
}

bool TFRelMvCheque::DataMov2Exit2()
{
    return confereData(DataMov2, QStringLiteral("01/01/2999"), QStringLiteral("Data de emissão final "),
                       DataMov1, DataMov2);
}

bool TFRelMvCheque::DataBaixa1Exit2()
{
    return confereData(DataBaixa1, QStringLiteral("01/01/1900"), QStringLiteral("Data de baixa inicial "),
                       DataBaixa1, DataBaixa2);
}

bool TFRelMvCheque::DataBaixa2Exit2()
{
    return confereData(DataBaixa2, QStringLiteral("01/01/2999"), QStringLiteral("Data de baixa final "),
                       DataBaixa1, DataBaixa2);
}

bool TFRelMvCheque::Valor2Exit2()
{
    const QString recusa = FRecusaValores(Valor1->valor(), Valor2->valor());
    if (recusa.isEmpty())
        return true;
    informa(recusa);
    Valor2->defineValor(Decimal());
    Valor2->setFocus();
    return false;
}

FiltrosMvCheque TFRelMvCheque::filtros() const
{
    FiltrosMvCheque f;
    f.empresaIni = empresa1->codigo->text().trimmed();
    f.empresaFim = empresa2->codigo->text().trimmed();
    f.emissaoIni = DataMov1->valor();
    f.emissaoFim = DataMov2->valor();
    f.baixaIni = DataBaixa1->valor();
    f.baixaFim = DataBaixa2->valor();
    f.textoEmissaoIni = DataMov1->text();
    f.textoEmissaoFim = DataMov2->text();
    f.valorIni = Valor1->valor();
    f.valorFim = Valor2->valor();
    f.somenteBaixados = CkChBaixa->isChecked();
    f.historicoCompleto = ChHistoricoCompleto->isChecked();
    f.marcarPreLiquidacao = ChMarcarCheques->isVisibleTo(this) && ChMarcarCheques->isChecked();
    f.tipo = RbAVista->isChecked()      ? TipoCheques::AVista
             : RbPreDatado->isChecked() ? TipoCheques::PreDatado
                                        : TipoCheques::Todos;
    return f;
}

void TFRelMvCheque::PLimpaCampos()
{
    TFRlBase::PLimpaCampos();
    Valor1->defineValor(Decimal());
    Valor2->defineValor(Decimal());
    RbTodos->setChecked(true);
    empresa1->codigo->setFocus();
}

std::vector<std::function<bool()>> TFRelMvCheque::checagens()
{
    return {[this] {
                // Empty codes: the first and the last branch.
                if (empresa1->codigo->text().trimmed().isEmpty() && !empresa1->lista.empty())
                    empresa1->codigo->setText(empresa1->lista.front().codigo);
                if (empresa2->codigo->text().trimmed().isEmpty() && !empresa2->lista.empty())
                    empresa2->codigo->setText(empresa2->lista.back().codigo);
                return CodEmpresaExit2();
            },
            [this] { return DataMov1Exit2(); },
            [this] { return DataMov2Exit2(); },
            [this] { return DataBaixa1Exit2(); },
            [this] { return DataBaixa2Exit2(); },
            [this] { return Valor2Exit2(); }};
}

Desfecho TFRelMvCheque::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeMvCheque(conexao(), filtros(), pagina, andamento);
}

bool TFRelMvCheque::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    auto naLista = [foco](ParCodigo *p) {
        return foco == p->codigo || (foco == p->mostra && !p->mostra->view()->isVisible());
    };
    if (naLista(empresa1) && !CodEmpresaExit2())
        return true;
    if (naLista(empresa2) && !CodEmpresa2Exit2())
        return true;
    if (foco == Valor2 && !Valor2Exit2())
        return true;
    if ((foco == DataMov1 && !DataMov1Exit2()) || (foco == DataMov2 && !DataMov2Exit2()) ||
        (foco == DataBaixa1 && !DataBaixa1Exit2()) || (foco == DataBaixa2 && !DataBaixa2Exit2()))
        return true;
    return TFRlBase::FTeclaEnter(tecla);
}

bool TFRelMvCheque::FTeclaEsc(int &tecla)
{
    if (executando())
        return true;
    if (empresa1->mostra->view()->isVisible()) {
        empresa1->mostra->hidePopup();
        empresa1->codigo->clear();
        empresa1->codigo->setFocus();
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(QApplication::focusWidget()); c && c->view()->isVisible())
        return false;
    (void)tecla;
    fecha();
    return true;
}

namespace {

bool temCodigo(const std::vector<std::pair<QString, QString>> &itens, const QString &codigo)
{
    for (const auto &i : itens)
        if (i.first == codigo)
            return true;
    return false;
}

} // namespace

TFRlMovCl::TFRlMovCl(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlMovCl"), QStringLiteral("Relatório de Movimentação Por Cliente"),
               parent)
{
    empresa1 = &criaPar(Par::Empresa, QStringLiteral("CodEmpresa1"), QStringLiteral("MostraEmpresa1"), 2);
    empresa2 =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresa2"), QStringLiteral("MostraEmpresa2"), 2, true);
    LbEmpresa = new QLabel(corpo());
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    adicionaLinha(QStringLiteral("Empresa:"), {empresa1->codigo, empresa1->mostra, LbEmpresa});
    adicionaLinha(QStringLiteral(" a "), {empresa2->codigo, empresa2->mostra});
    cliente1 = &criaCodigoCliente(VarianteCodigo::D, QStringLiteral("CodCliente1"),
                                  QStringLiteral("MostraCliente1"));
    cliente2 = &criaCodigoCliente(VarianteCodigo::D, QStringLiteral("CodCliente2"),
                                  QStringLiteral("MostraCliente2"));
    adicionaLinha(QStringLiteral("Cliente Inicial"), {cliente1->codigo, cliente1->mostra});
    adicionaLinha(QStringLiteral("Cliente Final"), {cliente2->codigo, cliente2->mostra});
    adicionaPeriodo();

    const db::Resultado moedas =
        conexao.consultar(QStringLiteral("SELECT CODMOEDA, DESCRICAO FROM IDENMOE ORDER BY CODMOEDA"));
    for (const db::Linha &l : moedas)
        m_moedas.emplace_back(l.texto(u"CODMOEDA").trimmed(), l.texto(u"DESCRICAO").trimmed());
    m_tipos = cadastros::FTiposDocumento(conexao);
    auto edita = [this](const QString &nome, int tamanho) {
        auto *e = new QLineEdit(corpo());
        e->setObjectName(nome);
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        e->setMaximumWidth(tamanho > 0 ? 60 : 160);
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            }
        });
        return e;
    };
    CodMoeda = edita(QStringLiteral("CodMoeda"), 2);
    MostraMoeda = listaDeCodigos(corpo(), CodMoeda, m_moedas, QStringLiteral("MostraMoeda"));
    adicionaLinha(QStringLiteral("Moeda:"), {CodMoeda, MostraMoeda});
    TipoDocto = edita(QStringLiteral("TipoDocto"), 2);
    MostraTipoDoc = listaDeCodigos(corpo(), TipoDocto, m_tipos, QStringLiteral("MostraTipoDoc"));
    adicionaLinha(QStringLiteral("Tipo Docto:"), {TipoDocto, MostraTipoDoc});
    CodDocto = edita(QStringLiteral("CodDocto"), 15);
    adicionaLinha(QStringLiteral("Documento:"), {CodDocto});
    UmPorPagina = new QCheckBox(QStringLiteral("&Um Cliente por Página"), corpo());
    UmPorPagina->setObjectName(QStringLiteral("UmPorPagina"));
    adicionaLinha(QString(), {UmPorPagina});

    BtImprimir->setText(QStringLiteral("&Imprimir"));
    BtLimpar->setText(QStringLiteral("&Novo Relatorio"));
    BtSair->setText(QStringLiteral("&Sair"));
    // One branch: the report runs on it, its fields hidden.
    const bool uma = empresa1->lista.size() == 1;
    for (QWidget *w : {static_cast<QWidget *>(empresa1->codigo), static_cast<QWidget *>(empresa1->mostra),
                       static_cast<QWidget *>(empresa2->codigo), static_cast<QWidget *>(empresa2->mostra)})
        w->setVisible(!uma);
    LbEmpresa->setVisible(uma);
    if (uma)
        LbEmpresa->setText(empresa1->lista.front().descricao);
    CodMoeda->setText(QStringLiteral("01"));
}

bool TFRlMovCl::confereEmpresa(ParCodigo &par, ParCodigo &outro, bool segunda)
{
    const QString digitado = par.codigo->text().trimmed();
    if (digitado.isEmpty() || !par.codigo->isVisibleTo(this))
        return true;
    const QString codigo = shell::FZeroEsquerda(digitado, 2);
    auto recusa = [&](const char *mensagem) {
        aviso(QString::fromUtf8(mensagem));
        par.codigo->clear();
        par.codigo->setFocus();
        return false;
    };
    if (FLocalizaCodigo(par.lista, codigo) < 0)
        return recusa("Empresa não Cadastrada !");
    par.codigo->setText(codigo);
    const QString ini = segunda ? outro.codigo->text().trimmed() : codigo;
    const QString fim = segunda ? codigo : outro.codigo->text().trimmed();
    if (!ini.isEmpty() && !fim.isEmpty() && fim < ini)
        return recusa("A 2ª empresa ou filial não pode ser inferior a primeira !");
    return true;
}

bool TFRlMovCl::CodEmpresa1Exit2()
{
    return confereEmpresa(*empresa1, *empresa2, false);
}

bool TFRlMovCl::CodEmpresa2Exit2()
{
    return confereEmpresa(*empresa2, *empresa1, true);
}

bool TFRlMovCl::confereData(shell::EditorData *campo, const QString &padrao)
{
    if (campo->vazio())
        campo->setText(padrao);
    else
        campo->setText(shell::completaDataNaTela(campo->text()));
    if (!campo->valor().isValid()) {
        aviso(QStringLiteral("Data Inválida !"));
        campo->clear();
        campo->setFocus();
        return false;
    }
    const bool inicio = campo == DataIni;
    shell::EditorData *outro = inicio ? DataFim : DataIni;
    if (!outro->vazio() && outro->valor().isValid()) {
        if (inicio && DataIni->valor() > DataFim->valor()) {
            aviso(QStringLiteral("A Data Inicial não pode ser maior que a final !"));
            campo->clear();
            campo->setFocus();
            return false;
        }
        if (!inicio && DataFim->valor() < DataIni->valor()) {
            aviso(QStringLiteral("Data Final não pode ser menor que a inicial !"));
            campo->clear();
            campo->setFocus();
            return false;
        }
    }
    return true;
}

bool TFRlMovCl::DataIniExit2Mov()
{
    return confereData(DataIni, QStringLiteral("01/01/1901"));
}

bool TFRlMovCl::DataFimExit2Mov()
{
    return confereData(DataFim, QStringLiteral("01/01/2999"));
}

bool TFRlMovCl::CodMoedaExit2()
{
    const QString digitado = CodMoeda->text().trimmed();
    if (digitado.isEmpty()) {
        if (QApplication::focusWidget() == MostraMoeda)
            return true;
        aviso(QStringLiteral("Moeda não pode ficar em branco !"));
        CodMoeda->setFocus();
        return false;
    }
    const QString codigo = shell::FZeroEsquerda(digitado, 2);
    // The base currency stands even where the register does not list it.
    if (codigo != QLatin1String(shell::MoedaBase) && !temCodigo(m_moedas, codigo)) {
        aviso(QStringLiteral("Código de Moeda Não Encontrado !"));
        CodMoeda->setText(QStringLiteral("01"));
        CodMoeda->setFocus();
        return false;
    }
    CodMoeda->setText(codigo);
    return true;
}

bool TFRlMovCl::TipoDoctoExit2()
{
    const QString tipo = TipoDocto->text().trimmed();
    if (tipo.isEmpty() || temCodigo(m_tipos, tipo))
        return true;
    aviso(QStringLiteral("Tipo de Documento não Cadastrado !"));
    TipoDocto->clear();
    TipoDocto->setFocus();
    return false;
}

FiltrosMovCliente TFRlMovCl::filtros() const
{
    FiltrosMovCliente f;
    f.empresaIni = empresa1->codigo->text().trimmed();
    f.empresaFim = empresa2->codigo->text().trimmed();
    if (f.empresaIni.isEmpty() && !empresa1->lista.empty())
        f.empresaIni = empresa1->lista.front().codigo;
    if (f.empresaFim.isEmpty() && !empresa2->lista.empty())
        f.empresaFim = empresa2->lista.back().codigo;
    f.clienteIni = cliente1->codigo->text().trimmed();
    f.clienteFim = cliente2->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.moeda = CodMoeda->text().trimmed();
    f.tipoDocto = TipoDocto->text().trimmed();
    f.codDocto = CodDocto->text().trimmed();
    f.umPorPagina = UmPorPagina->isChecked();
    return f;
}

void TFRlMovCl::PLimpaCampos()
{
    // The page option keeps its state.
    const bool umPorPagina = UmPorPagina && UmPorPagina->isChecked();
    TFRlBase::PLimpaCampos();
    if (UmPorPagina)
        UmPorPagina->setChecked(umPorPagina);
    if (CodMoeda)
        CodMoeda->setText(QStringLiteral("01"));
    if (empresa1 && !empresa1->codigo->isVisibleTo(this))
        cliente1->codigo->setFocus();
}

std::vector<std::function<bool()>> TFRlMovCl::checagens()
{
    return {[this] { return CodEmpresa1Exit2(); }, [this] { return CodEmpresa2Exit2(); },
            [this] { return DataIniExit2Mov(); }, [this] { return DataFimExit2Mov(); },
            [this] { return CodMoedaExit2(); }};
}

Desfecho TFRlMovCl::PImprime(Pagina &pagina, const Andamento &)
{
    return PImprimeMovCliente(conexao(), shell::sessaoAtual(), filtros(), pagina);
}

bool TFRlMovCl::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    auto naLista = [foco](ParCodigo *p) {
        return foco == p->codigo || (foco == p->mostra && !p->mostra->view()->isVisible());
    };
    if (naLista(empresa1) && !CodEmpresa1Exit2())
        return true;
    if (naLista(empresa2) && !CodEmpresa2Exit2())
        return true;
    if ((foco == DataIni && !DataIniExit2Mov()) || (foco == DataFim && !DataFimExit2Mov()))
        return true;
    if (foco == DataIni || foco == DataFim) {
        focusNextChild();
        return true;
    }
    if (foco == CodMoeda || foco == TipoDocto) {
        QLineEdit *ed = static_cast<QLineEdit *>(foco);
        QComboBox *lista = foco == CodMoeda ? MostraMoeda : MostraTipoDoc;
        if (ed->text().trimmed().isEmpty() && foco == TipoDocto) {
            lista->setFocus();
            lista->showPopup();
            return true;
        }
        if (!(foco == CodMoeda ? CodMoedaExit2() : TipoDoctoExit2()))
            return true;
        // Past the list.
        lista->setFocus();
        focusNextChild();
        return true;
    }
    return TFRlBase::FTeclaEnter(tecla);
}

bool TFRlMovCl::FTeclaEsc(int &tecla)
{
    for (auto [codigo, lista] :
         {std::pair{empresa1->codigo, empresa1->mostra}, std::pair{empresa2->codigo, empresa2->mostra},
          std::pair{CodMoeda, MostraMoeda}, std::pair{TipoDocto, MostraTipoDoc}})
        if (lista->view()->isVisible()) {
            lista->hidePopup();
            codigo->clear();
            if (codigo == TipoDocto)
                UmPorPagina->setFocus();
            else
                codigo->setFocus();
            return true;
        }
    (void)tecla;
    fecha();
    return true;
}

void instalaFormsRelatoriosFinanceiros()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("RelS0001")] = cadastros::formDoMenu<TFRelMvCheque>();
    forms[QStringLiteral("Rel00014")] = cadastros::formDoMenu<TFRlMovCl>();
    instalaFormVencimentosClientes();
}

} // namespace relatorios
