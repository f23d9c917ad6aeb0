#include "clients/ui/FichaCadastral.h"

#include "clients/MensagensClientes.h"
#include "clients/Verificacoes.h"
#include "clients/ui/ImpressaoCreditos.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "registers/AcessoCadastros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clientes {

namespace {

enum class Tipo
{
    Texto,
    Maiusculas,
    Minusculas,
    Digitos,
    Data,
    MesAno,
    Dinheiro,
    Inteiro,
    Escolha, // a list with its one-letter field (document kind, civil status)
    Opcoes,  // a radio group
    Cidade,  // the cities of the state typed before it
    Estado,  // a list of the registered states
    Telefone,
    Memo
};

// One field of the screen: its column, caption, page and sheet, width and kind; a choice lists
// "code=caption" items separated by "|".
struct CampoFicha
{
    const char *coluna, *rotulo;
    int pagina, folha, tamanho;
    Tipo tipo;
    const char *opcoes = nullptr;
};

const char *kDocumentosCli = "1=(H) CARTEIRA DE HABILITAÇÃO|2=(I ) CARTEIRA DE IDENTIDADE|3=(C) CARTEIRA "
                             "PROFISSIONAL|4=(P) PASSAPORTE|5=(R) REGISTRO CONSELHO CLASSE|6=(E) REGISTRO DE "
                             "ESTRANGEIRO";
const char *kCivilCli = "S=(S) SOLTEIRO|C=(C) CASADO|V=(V) VIÚVO|D=(D) DISQUITADO|O=(O) OUTROS";
const char *kCivilDev = "S=Solteiro|C=Casado|V=Viúvo|D=Desquitado|O=Outros";
const char *kResidencia = "P=Própria|A=Alugada";
const char *kTelefone = "1=Comercial|2=Residencial|3=Recado";
const char *kTelefoneDev = "P=Comercial|A=Residencial";
const char *kServico = "P=Pública|R=Privada";
const char *kDocumentosDev =
    "1=Cart. de identidade|2=Reg.de estrangeiro|3=Passaporte|4=Cart. profissional|5=Cart.de "
    "habilitação|6=Regi.conselho classe";

const CampoFicha kCampos[] = {
    {"NOMECLI", "Nome completo", 0, 0, 60, Tipo::Maiusculas},
    {"CGCCPFCLI", "CPF/CNPJ", 0, 0, 14, Tipo::Digitos},
    {"DATANASCIMENTOCLI", "Dt. Nascimento", 0, 0, 10, Tipo::Data},
    {"RGCLI", "Número do doc", 0, 0, 18, Tipo::Maiusculas},
    {"DOCUMENTOCLI", "Documento", 0, 0, 0, Tipo::Escolha, kDocumentosCli},
    {"ORGAOEMISSORCLI", "Órgão emissor", 0, 0, 8, Tipo::Maiusculas},
    {"UFCLI", "UF", 0, 0, 2, Tipo::Maiusculas},
    {"DTEXPDOCCLI", "Dt. Expedição", 0, 0, 10, Tipo::Data},
    {"ESTADOCIVILCLI", "Estado civil", 0, 0, 0, Tipo::Escolha, kCivilCli},
    {"NOMEMAECLI", "Nome da Mãe", 0, 0, 60, Tipo::Maiusculas},
    {"NOMEPAICLI", "Nome do Pai", 0, 0, 60, Tipo::Maiusculas},
    {"NATURALIDADE", "Naturalidade", 0, 0, 30, Tipo::Maiusculas},
    {"ENDERECORESCLI", "Endereço", 0, 0, 59, Tipo::Maiusculas},
    {"UFRESCLI", "UF", 0, 0, 2, Tipo::Maiusculas},
    {"CODCIDADERESCLI", "Cidade", 0, 0, 0, Tipo::Cidade},
    {"CEPRESCLI", "CEP", 0, 0, 8, Tipo::Digitos},
    {"ANORESCLI", "Anos no endereço", 0, 0, 3, Tipo::Inteiro},
    {"MESRESCLI", "Meses", 0, 0, 2, Tipo::Inteiro},
    {"BAIRRORESCLI", "Bairro", 0, 0, 30, Tipo::Maiusculas},
    {"TIPORESIDENCIARESCLI", "Tipo de residência", 0, 0, 0, Tipo::Opcoes, kResidencia},
    {"TELEFONECLI", "Telefone", 0, 0, 10, Tipo::Telefone},
    {"TIPOTELCLI", "Tipo telefone", 0, 0, 0, Tipo::Opcoes, kTelefone},
    {"CELULARCLI", "Celular", 0, 0, 10, Tipo::Telefone},
    {"EMAILCLI", "E-mail", 0, 0, 60, Tipo::Minusculas},
    {"NOMEEMP", "Empresa", 0, 0, 60, Tipo::Maiusculas},
    {"TIPOSERVICOCLI", "Setor", 0, 0, 0, Tipo::Opcoes, kServico},
    {"CNPJEMP", "CNPJ empresa", 0, 0, 14, Tipo::Digitos},
    {"ENDERECOEMP", "Endereço empresa", 0, 0, 60, Tipo::Maiusculas},
    {"BAIRROEMP", "Bairro empresa", 0, 0, 30, Tipo::Maiusculas},
    {"CEPEMP", "CEP empresa", 0, 0, 8, Tipo::Digitos},
    {"UFEMP", "UF empresa", 0, 0, 2, Tipo::Maiusculas},
    {"CODCIDADEEMP", "Cidade", 0, 0, 0, Tipo::Cidade},
    {"TELEFONEEMP", "Tel. Empresa", 0, 0, 10, Tipo::Telefone},
    {"RAMALEMP", "Ramal", 0, 0, 5, Tipo::Digitos},
    {"DATAADMISSAOCLI", "Admissão (mm/aaaa)", 0, 0, 7, Tipo::MesAno},
    {"CARGOFUNCAOCLI", "Cargo\\Funcao", 0, 0, 40, Tipo::Maiusculas},
    {"RENDACLI", "Renda", 0, 0, 15, Tipo::Dinheiro},
    {"OUTRASRENDASCLI", "Outras rendas", 0, 0, 15, Tipo::Dinheiro},
    {"NOMEREF1", "Nome completo", 1, 0, 60, Tipo::Maiusculas},
    {"TELEFONEREF1", "Telefone 1", 1, 0, 10, Tipo::Telefone},
    {"NOMEREF2", "Nome completo", 1, 0, 60, Tipo::Maiusculas},
    {"TELEFONEREF2", "Telefone 2", 1, 0, 10, Tipo::Telefone},
    {"NUMBANCOCLI", "Código do banco", 1, 0, 10, Tipo::Maiusculas},
    {"NOMEBANCOCLI", "Banco", 1, 0, 40, Tipo::Maiusculas},
    {"CODAGENCIACLI", "Agência", 1, 0, 10, Tipo::Maiusculas},
    {"CONTACLI", "Conta", 1, 0, 10, Tipo::Maiusculas},
    {"TIPOCONTACLI", "Tipo conta", 1, 0, 1, Tipo::Maiusculas},
    {"TEMPOCONTACLI", "Cliente desde (mm/aaaa)", 1, 0, 7, Tipo::MesAno},
    {"TELAGENCIACLI", "Telefone agência", 1, 0, 10, Tipo::Telefone},
    {"REFCOMERCIAL1", "Referência 1", 1, 0, 80, Tipo::Maiusculas},
    {"REFCOMERCIAL2", "Referência 2", 1, 0, 80, Tipo::Maiusculas},
    {"REFCOMERCIAL3", "Referência 3", 1, 0, 80, Tipo::Maiusculas},
    {"NOMECON", "Nome completo", 1, 1, 60, Tipo::Maiusculas},
    {"CPFCON", "CPF", 1, 1, 11, Tipo::Digitos},
    {"DATANASCIMENTOCON", "Dt. Nascimento", 1, 1, 10, Tipo::Data},
    {"RGCON", "RG", 1, 1, 18, Tipo::Maiusculas},
    {"ORGAOEMISSORCON", "Órgão emissor", 1, 1, 8, Tipo::Maiusculas},
    {"UFCON", "UF", 1, 1, 2, Tipo::Estado},
    {"DTEXPRGCON", "Dt. Expedição", 1, 1, 10, Tipo::Data},
    {"NOMEEMPCON", "Empresa", 1, 1, 60, Tipo::Maiusculas},
    {"TIPOSERVICOCON", "Setor", 1, 1, 0, Tipo::Opcoes, kServico},
    {"CNPJEMPCON", "CNPJ empresa", 1, 1, 14, Tipo::Digitos},
    {"CARGOFUNCAOCON", "Cargo\\Funcao", 1, 1, 40, Tipo::Maiusculas},
    {"RENDACON", "Renda", 1, 1, 15, Tipo::Dinheiro},
    {"TELEFONECON", "Telefone", 1, 1, 10, Tipo::Telefone},
    {"RAMALCON", "Ramal", 1, 1, 5, Tipo::Digitos},
    {"NOMEDEV", "Nome completo", 2, 0, 60, Tipo::Maiusculas},
    {"CPFDEV", "CPF", 2, 0, 11, Tipo::Digitos},
    {"DATANASCIMENTODEV", "Dt. Nascimento", 2, 0, 10, Tipo::Data},
    {"NOMEMAEDEV", "Nome da Mãe", 2, 0, 60, Tipo::Maiusculas},
    {"TIPODOCUMENTODEV", "Documento", 2, 0, 0, Tipo::Opcoes, kDocumentosDev},
    {"DOCUMENTODEV", "Número", 2, 0, 18, Tipo::Digitos},
    {"ORGAOEMISSORDEV", "Órgão emissor", 2, 0, 8, Tipo::Maiusculas},
    {"UFDEV", "UF", 2, 0, 2, Tipo::Estado},
    {"ESTADOCIVILDEV", "Estado civil", 2, 0, 0, Tipo::Opcoes, kCivilDev},
    {"DTEXPDOCDEV", "Dt. Expedição", 2, 0, 10, Tipo::Data},
    {"ENDERECORESDEV", "Endereço", 2, 0, 60, Tipo::Maiusculas},
    {"BAIRRORESDEV", "Bairro", 2, 0, 30, Tipo::Maiusculas},
    {"CEPRESDEV", "CEP", 2, 0, 8, Tipo::Digitos},
    {"UFRESDEV", "UF", 2, 0, 2, Tipo::Maiusculas},
    {"CODCIDADEDEV", "Cidade", 2, 0, 0, Tipo::Cidade},
    {"TIPORESIDENCIARESDEV", "Tipo de residência", 2, 0, 0, Tipo::Opcoes, kResidencia},
    {"ANORESDEV", "Anos no endereço", 2, 0, 3, Tipo::Inteiro},
    {"MESRESDEV", "Meses", 2, 0, 2, Tipo::Inteiro},
    {"TELEFONERESDEV", "Telefone", 2, 0, 10, Tipo::Telefone},
    {"TIPOTELRESDEV", "Tipo telefone", 2, 0, 0, Tipo::Opcoes, kTelefoneDev},
    {"CELULARDEV", "Celular", 2, 0, 10, Tipo::Telefone},
    {"NOBENEFICIO", "Numero Beneficio", 2, 0, 20, Tipo::Digitos},
    {"BANCOBENEFICIO", "Banco do benefício", 2, 0, 20, Tipo::Maiusculas},
    {"NOCARTAO", "Número do cartão", 2, 0, 20, Tipo::Digitos},
    {"NUMBANCODEV", "Código do banco", 2, 1, 10, Tipo::Maiusculas},
    {"NOMEBANCODEV", "Banco", 2, 1, 40, Tipo::Maiusculas},
    {"CODAGENCIADEV", "Agência", 2, 1, 10, Tipo::Digitos},
    {"CONTADEV", "Conta", 2, 1, 10, Tipo::Digitos},
    {"TIPOCONTADEV", "Tipo conta", 2, 1, 1, Tipo::Maiusculas},
    {"TEMPOCONTADEV", "Cliente desde (mm/aaaa)", 2, 1, 7, Tipo::MesAno},
    {"TELAGENCIADEV", "Telefone agência", 2, 1, 10, Tipo::Digitos},
    {"OBSERVACAO", "Observação", 3, 0, 0, Tipo::Memo},
};

// The frames of each page: the field that opens one, its title and its label and field pairs a line.
struct GrupoFicha
{
    const char *primeiro, *titulo;
    int pares;
};
const GrupoFicha kGruposFicha[] = {
    {"NOMECLI", "Dados Pessoais - Cliente", 3},
    {"ENDERECORESCLI", "Dados Residenciais - Cliente", 3},
    {"NOMEEMP", "Dados Profissionais", 3},
    {"NOMEREF1", "Referência pessoal - Cliente", 2},
    {"NUMBANCOCLI", "Referência bancária - Cliente", 3},
    {"REFCOMERCIAL1", "Referência comercial", 1},
    {"NOMECON", "Dados Pessoais - Cônjuge", 3},
    {"NOMEEMPCON", "Dados Profissionais - Cônjuge", 3},
    {"NOMEDEV", "Dados Pessoais", 2},
    {"ENDERECORESDEV", "Dados Residenciais", 3},
    {"NOBENEFICIO", "Aposentadoria", 3},
    {"NUMBANCODEV", "Referência Bancária", 3},
};

// The name search grid's columns and titles (an empty title shows the column name).
const std::pair<const char *, const char *> kColunasPesquisa[] = {
    {"CODCLIENTE", "Código"},
    {"CODFICHA", "Ficha"},
    {"NOMECLI", "Nome"},
    {"DATANASCIMENTOCLI", "Nascimento"},
    {"CGCCPFCLI", "Cgc - Cpf"},
    {"DOCUMENTOCLI", "Documento"},
    {"ORGAOEMISSORCLI", "Órgão emissor"},
    {"UFCLI", "Uf"},
    {"ESTADOCIVILCLI", "Estado Civil"},
    {"NOMEMAECLI", "Nome da Mãe"},
    {"ENDERECORESCLI", "Endereço"},
    {"BAIRRORESCLI", "Bairro"},
    {"CEPRESCLI", "Cep"},
    {"TIPORESIDENCIARESCLI", "Tipo de residência"},
    {"TELEFONECLI", "Telefone"},
    {"CELULARCLI", "Celular"},
    {"EMAILCLI", "E-Mail"},
    {"NOMEEMP", "Empresa"},
    {"TELEFONEEMP", "Tel. Empresa"},
    {"RAMALEMP", "Ramal"},
    {"DATAADMISSAOCLI", "Admissão"},
    {"CARGOFUNCAOCLI", ""},
    {"RENDACLI", "Renda"},
    {"OUTRASRENDASCLI", "Outras Rendas"},
    {"NOMECON", "Conjuje"},
    {"CPFCON", "Cpf"},
};

const char *kAvisoTipoDoc =
    "Tipo de documento inválido !      \r                                   \rVálidos:                       "
    "    \r[ H ] CARTEIRA DE HABILITAÇÃO      \r[ I ] CARTEIRA DE IDENTIDADE       \r[ C ] CARTEIRA "
    "PROFISSIONAL        \r[ P ] PASSAPORTE                   \r[ R ] REGISTRO CONSELHO CLASSE     \r[ E ] "
    "REGISTRO DE ESTRANGEIRO ";
const char *kAvisoCivil =
    "Tipo de Estado civil inválido ! \r                                 \rVálidos:                         "
    "\r[ S ] SOLTEIRO                   \r[ C ] CASADO                     \r[ V ] VIÚVO                     "
    " \r[ D ] DISQUITADO                 \r[ O ] OUTROS ";

// The city list that follows each address state.
const std::pair<const char *, const char *> kCidadeDoEstado[] = {
    {"UFRESCLI", "CODCIDADERESCLI"}, {"UFEMP", "CODCIDADEEMP"}, {"UFRESDEV", "CODCIDADEDEV"}};

// Enter in the field before a radio group checks this choice (when none is) and focuses the group;
// Shift+Tab out of the group goes to the last field.
struct GrupoPeloTeclado
{
    const char *antes, *grupo, *codigo, *voltaPara;
};
const GrupoPeloTeclado kGrupos[] = {
    {"BAIRRORESCLI", "TIPORESIDENCIARESCLI", "P", "BAIRRORESCLI"},
    {"TELEFONECLI", "TIPOTELCLI", "2", "TELEFONECLI"},
    {"NOMEEMP", "TIPOSERVICOCLI", "R", "EMAILCLI"},
    {"NOMEEMPCON", "TIPOSERVICOCON", "R", "NOMEEMPCON"},
    {"CODCIDADEDEV", "TIPORESIDENCIARESDEV", "P", "CODCIDADEDEV"},
    {"NOMEMAEDEV", "TIPODOCUMENTODEV", "1", "NOMEMAEDEV"},
    {"UFDEV", "ESTADOCIVILDEV", "S", "UFDEV"},
    {"TELEFONERESDEV", "TIPOTELRESDEV", "A", "TELEFONERESDEV"},
};

// Enter in the last field of a step moves one step on, to the first field there.
const std::pair<const char *, const char *> kFimDoPasso[] = {
    {"OUTRASRENDASCLI", "NOMEREF1"}, {"REFCOMERCIAL3", "NOMECON"},    {"RENDACON", "NOMEDEV"},
    {"NOCARTAO", "NUMBANCODEV"},     {"TELAGENCIADEV", "OBSERVACAO"},
};

// Enter out of the issuing body opens the state list after it.
const std::pair<const char *, const char *> kOrgaoEstado[] = {{"ORGAOEMISSORCON", "UFCON"},
                                                              {"ORGAOEMISSORDEV", "UFDEV"}};

// Shift+Tab out of these fields jumps back to the second one.
const std::pair<const char *, const char *> kVoltas[] = {
    {"BAIRRORESCLI", "MESRESCLI"}, {"TELEFONECLI", "MESRESCLI"},   {"NOMEEMPCON", "UFCON"},
    {"CODCIDADEDEV", "UFRESDEV"},  {"TELEFONERESDEV", "UFRESDEV"}, {"UFDEV", "ORGAOEMISSORDEV"},
};

// A radio group whose buttons carry the column's codes; none checked is an empty column.
class GrupoOpcoes : public QGroupBox
{
public:
    GrupoOpcoes(const QString &opcoes, QWidget *parent) : QGroupBox(parent)
    {
        // At most three choices a line, so that a group fits its column.
        auto *g = new QGridLayout(this);
        g->setContentsMargins(4, 0, 4, 0);
        g->setVerticalSpacing(0);
        m_grupo = new QButtonGroup(this);
        int n = 0;
        for (const QString &item : opcoes.split(u'|')) {
            auto *r = new QRadioButton(item.section(u'=', 1), this);
            r->setProperty("codigo", item.section(u'=', 0, 0));
            m_grupo->addButton(r);
            g->addWidget(r, n / 3, n % 3);
            ++n;
        }
        g->setColumnStretch(3, 1);
    }
    QString valor() const
    {
        const QAbstractButton *b = m_grupo->checkedButton();
        return b ? b->property("codigo").toString() : QString();
    }
    void defineValor(const QString &codigo)
    {
        m_grupo->setExclusive(false);
        for (QAbstractButton *b : m_grupo->buttons())
            b->setChecked(b->property("codigo").toString() == codigo);
        m_grupo->setExclusive(true);
    }
    QAbstractButton *marcado() const
    {
        return m_grupo->checkedButton() ? m_grupo->checkedButton() : m_grupo->buttons().value(0);
    }
    QAbstractButton *ultimo() const { return m_grupo->buttons().constLast(); }

private:
    QButtonGroup *m_grupo;
};

GrupoOpcoes *grupoDe(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *g = dynamic_cast<GrupoOpcoes *>(w))
            return g;
    return nullptr;
}

const CampoFicha *descricao(const QString &coluna)
{
    for (const CampoFicha &c : kCampos)
        if (coluna == QLatin1String(c.coluna))
            return &c;
    return nullptr;
}

void aviso(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), t);
}

// The checks' warnings in the "Aviso" box, but those with a box of their own (a suspicious date's).
void avisos(const std::vector<shell::Aviso> &lista)
{
    for (const shell::Aviso &a : lista) {
        if (a.titulo.isEmpty())
            aviso(a.texto);
        else
            shell::mostraAvisos({a});
    }
}

} // namespace

TFFichaCadastral::TFFichaCadastral(QWidget *parent, db::Conexao *conexao) : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FFichaCadastral"));
    setWindowTitle(QStringLiteral("Ficha Cadastral"));
    m_parametros = FLeParametrosFicha(*CnCorvane());
    m_mascaraTelefone = FLeMascaraTelefoneFicha(*CnCorvane());

    m_normal = new QWidget(this);
    auto *vn = new QVBoxLayout(m_normal);
    vn->setContentsMargins(0, 0, 0, 0);
    PcPrincipal = new QTabWidget(m_normal);
    // The client code sits beside the page tabs: no line of its own above them.
    auto *cantoCliente = new QWidget(PcPrincipal);
    auto *topo = new QHBoxLayout(cantoCliente);
    topo->setContentsMargins(8, 0, 0, 2);
    CodCliente = new QLineEdit(cantoCliente);
    CodCliente->setReadOnly(true);
    CodCliente->setFocusPolicy(Qt::NoFocus);
    CodCliente->setFixedWidth(90);
    PesqCliente = new QLineEdit(cantoCliente);
    PesqCliente->setMaxLength(8);
    PesqCliente->setFixedWidth(90);
    PesqCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), PesqCliente));
    PesqCliente->hide();
    topo->addWidget(new QLabel(QStringLiteral("Cliente"), cantoCliente));
    topo->addWidget(CodCliente);
    topo->addWidget(PesqCliente);
    PcPrincipal->setCornerWidget(cantoCliente, Qt::TopRightCorner);

    PcCliente = new QTabWidget;
    PcDevedor = new QTabWidget;
    PcDevedor->tabBar()->hide();
    QWidget *folhas[4][2] = {};
    folhas[0][0] = new QWidget;
    folhas[1][0] = new QWidget;
    folhas[1][1] = new QWidget;
    folhas[2][0] = new QWidget;
    folhas[2][1] = new QWidget;
    folhas[3][0] = new QWidget;
    PcPrincipal->addTab(folhas[0][0], QStringLiteral("Cliente"));
    PcCliente->addTab(folhas[1][0], QStringLiteral("Referências"));
    PcCliente->addTab(folhas[1][1], QStringLiteral("Cônjuge do Cliente"));
    PcPrincipal->addTab(PcCliente, QStringLiteral("Referência / Cônjuge"));
    PcDevedor->addTab(folhas[2][0], QStringLiteral("Dados Pessoais"));
    PcDevedor->addTab(folhas[2][1], QStringLiteral("Referência Bancária"));
    PcPrincipal->addTab(PcDevedor, QStringLiteral("Devedor Solidário/Aposentadoria"));
    PcPrincipal->addTab(folhas[3][0], QStringLiteral("Observação"));
    const QStringList estados = cadastros::FEstados(*CnCorvane());
    std::map<QWidget *, int> posicao;
    std::map<QWidget *, int> paresDe;
    std::map<QWidget *, QGridLayout *> grades;
    for (const CampoFicha &c : kCampos) {
        QWidget *pagina = folhas[c.pagina][c.folha];
        auto *vp = qobject_cast<QVBoxLayout *>(pagina->layout());
        if (!vp) {
            vp = new QVBoxLayout(pagina);
            vp->setSpacing(4);
        }
        // Fields go into the page's last frame, or onto the page itself when it has none.
        QWidget *folha = pagina;
        for (const GrupoFicha &gr : kGruposFicha)
            if (QLatin1String(c.coluna) == QLatin1String(gr.primeiro)) {
                folha = new QGroupBox(QString::fromUtf8(gr.titulo), pagina);
                paresDe[folha] = gr.pares;
                vp->addWidget(folha);
            }
        if (folha == pagina && vp->count() > 0 && vp->itemAt(vp->count() - 1)->widget())
            folha = vp->itemAt(vp->count() - 1)->widget();
        // A page without frames holds the remark alone, the whole page wide.
        const int pares = paresDe.count(folha) ? paresDe[folha] : 1;
        QGridLayout *&g = grades[folha];
        if (!g) {
            g = folha == pagina ? new QGridLayout : new QGridLayout(folha);
            g->setVerticalSpacing(3);
            if (folha != pagina)
                g->setContentsMargins(6, 2, 6, 4);
            for (int k = 0; k < pares; ++k)
                g->setColumnStretch(2 * k + 1, 1);
            if (folha == pagina)
                vp->addLayout(g);
        }
        const int n = posicao[folha]++;
        const int linha = n / pares, coluna = (n % pares) * 2;
        QWidget *editor = nullptr, *celula = nullptr;
        if (c.tipo == Tipo::Escolha) {
            // The one-letter field comes first; the list beside it mirrors it.
            celula = new QWidget(folha);
            auto *h = new QHBoxLayout(celula);
            h->setContentsMargins(0, 0, 0, 0);
            auto *letra = new QLineEdit(celula);
            letra->setMaxLength(1);
            letra->setFixedWidth(32);
            auto *combo = new QComboBox(celula);
            combo->addItem(QString(), QString());
            for (const QString &item : QString::fromUtf8(c.opcoes).split(u'|'))
                combo->addItem(item.section(u'=', 1), item.section(u'=', 0, 0));
            h->addWidget(letra);
            h->addWidget(combo, 1);
            const bool documento = QLatin1String(c.coluna) == u"DOCUMENTOCLI";
            letra->setObjectName(documento ? QStringLiteral("EdTipoDoc") : QStringLiteral("EdCivil"));
            (documento ? EdTipoDoc : EdCivil) = letra;
            connect(combo, &QComboBox::currentIndexChanged, letra, [this, letra, combo](int i) {
                if (m_espelhando)
                    return;
                letra->setText(i > 0 ? combo->itemText(i).mid(1, 1) : QString());
            });
            connect(letra, &QLineEdit::textEdited, combo, [this, combo](const QString &) {
                // Typing or emptying the letter drops the choice until the field is left.
                m_espelhando = true;
                combo->setCurrentIndex(0);
                m_espelhando = false;
            });
            editor = combo;
        } else if (c.tipo == Tipo::Opcoes) {
            editor = new GrupoOpcoes(QString::fromUtf8(c.opcoes), folha);
        } else if (c.tipo == Tipo::Cidade) {
            auto *combo = new QComboBox(folha);
            combo->addItem(QString(), QString());
            editor = combo;
        } else if (c.tipo == Tipo::Estado) {
            auto *combo = new QComboBox(folha);
            combo->addItem(QString(), QString());
            for (const QString &uf : estados)
                combo->addItem(uf, uf);
            editor = combo;
        } else if (c.tipo == Tipo::Memo) {
            editor = new QPlainTextEdit(folha);
        } else {
            auto *e = new QLineEdit(folha);
            if (c.tamanho > 0)
                e->setMaxLength(c.tamanho);
            const QString mascaraTelefone =
                c.tipo == Tipo::Telefone ? FMascaraTelefoneQt(m_mascaraTelefone) : QString();
            if (!mascaraTelefone.isEmpty())
                e->setInputMask(mascaraTelefone);
            else if (c.tipo == Tipo::Digitos || c.tipo == Tipo::Inteiro || c.tipo == Tipo::Telefone)
                e->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
            if (c.tipo == Tipo::Data)
                e->setInputMask(QStringLiteral("99/99/9999"));
            if (c.tipo == Tipo::MesAno)
                e->setInputMask(QStringLiteral("99/9999"));
            if (c.tipo == Tipo::Maiusculas)
                connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                    const int p = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(p);
                });
            if (c.tipo == Tipo::Minusculas)
                connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                    const int p = e->cursorPosition();
                    e->setText(t.toLower());
                    e->setCursorPosition(p);
                });
            if (c.tipo == Tipo::Dinheiro)
                e->setAlignment(Qt::AlignRight);
            editor = e;
        }
        editor->setObjectName(QLatin1String(c.coluna));
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), folha), linha, coluna);
        g->addWidget(celula ? celula : editor, linha, coluna + 1);
        m_campos[QLatin1String(c.coluna)] = editor;
    }
    for (auto *f : {folhas[0][0], folhas[1][0], folhas[1][1], folhas[2][0], folhas[2][1]})
        static_cast<QVBoxLayout *>(f->layout())->addStretch(1);
    vn->addWidget(PcPrincipal, 1);
    for (const auto &[uf, cidade] : kCidadeDoEstado) {
        auto *estado = static_cast<QLineEdit *>(campo(QLatin1String(uf)));
        auto *lista = static_cast<QComboBox *>(campo(QLatin1String(cidade)));
        connect(estado, &QLineEdit::textChanged, lista, [lista](const QString &t) {
            if (t.trimmed().isEmpty())
                lista->setCurrentIndex(0);
        });
    }

    PnPesq = new QWidget(this);
    auto *lp = new QHBoxLayout(PnPesq);
    EdtPesq = new QLineEdit(PnPesq);
    auto *localizar = new QPushButton(QStringLiteral("&Localizar"), PnPesq);
    Voltar = new QPushButton(QStringLiteral("Esc - &Voltar"), PnPesq);
    lp->addWidget(new QLabel(QStringLiteral("Pesquisa por nome:"), PnPesq));
    lp->addWidget(EdtPesq, 1);
    lp->addWidget(localizar);
    lp->addWidget(Voltar);
    GridPesquisar = new QTableWidget(this);
    GridPesquisar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisar->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList titulos;
    for (const auto &[coluna, titulo] : kColunasPesquisa)
        titulos << QString::fromUtf8(*titulo ? titulo : coluna);
    GridPesquisar->setColumnCount(int(titulos.size()));
    GridPesquisar->setHorizontalHeaderLabels(titulos);
    GridPesquisar->horizontalHeader()->setStretchLastSection(true);
    PnPesq->hide();
    GridPesquisar->hide();

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](const char *t) {
        auto *b = new QPushButton(QString::fromUtf8(t), this);
        botoes->addWidget(b);
        return b;
    };
    AntPasso = botao("<<");
    ProxPasso = botao(">>");
    BtInc = botao("F2 &Inclusão");
    BtAlt = botao("F3 &Alteração");
    BtExc = botao("F4 &Exclusão");
    Pesquisar = botao("F8 &Pesquisa");
    btOk = botao("&Ok");
    btCancel = botao("&Cancelar");
    btnImprimiFicha = botao("&Imprimir");
    BtSair = botao("&Sair");
    BarraStatus = new QLabel(this);
    defineTeclasF({{2, BtInc}, {3, BtAlt}, {4, BtExc}, {8, Pesquisar}});
    BarraStatus->setFrameShape(QFrame::StyledPanel);
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_normal, 1);
    v->addWidget(PnPesq);
    v->addWidget(GridPesquisar, 1);
    v->addLayout(botoes);
    v->addWidget(BarraStatus);
    // Three fields a line keep the longest page inside the main window of a 1366x768 screen.
    setMinimumWidth(1200);

    connect(BtInc, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Inclusao); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Alteracao); });
    connect(BtExc, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Exclusao); });
    connect(Pesquisar, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Pesquisa); });
    connect(btOk, &QPushButton::clicked, this, &TFFichaCadastral::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &TFFichaCadastral::PModoInicial);
    connect(BtSair, &QPushButton::clicked, this, &TFFichaCadastral::fecha);
    connect(ProxPasso, &QPushButton::clicked, this, [this] { passo(1); });
    connect(AntPasso, &QPushButton::clicked, this, [this] { passo(-1); });
    connect(localizar, &QPushButton::clicked, this, &TFFichaCadastral::BtIniciaPesqClick);
    connect(Voltar, &QPushButton::clicked, this, [this] {
        layoutPesquisa(false);
        PModoInicial();
    });
    connect(GridPesquisar, &QTableWidget::cellDoubleClicked, this, [this] { escolheDaPesquisa(); });
    connect(btnImprimiFicha, &QPushButton::clicked, this, [this] { imprime(false); });
    shell::FNivelAcesso(this, m_nivel);
    PModoInicial();
}

QWidget *TFFichaCadastral::campo(const QString &coluna) const
{
    const auto it = m_campos.find(coluna);
    return it == m_campos.end() ? nullptr : it->second;
}

void TFFichaCadastral::PLimpaCampos()
{
    for (const auto &[coluna, w] : m_campos) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            c->setCurrentIndex(0);
            if (descricao(coluna)->tipo == Tipo::Cidade)
                while (c->count() > 1)
                    c->removeItem(1);
        } else if (auto *g = dynamic_cast<GrupoOpcoes *>(w))
            g->defineValor(QString());
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->clear();
    }
    EdTipoDoc->clear();
    EdCivil->clear();
    CodCliente->clear();
}

FichaModelo TFFichaCadastral::modelo() const
{
    FichaModelo f;
    if (m_carregada) {
        f.codCliente = m_carregada->codCliente;
        f.codFicha = m_carregada->codFicha;
    }
    for (const CampoFicha &c : kCampos) {
        const QString coluna = QLatin1String(c.coluna);
        QWidget *w = m_campos.at(coluna);
        db::Valor v;
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            const QString codigo = combo->currentData().toString();
            v = codigo.isEmpty() ? db::Nulo : db::Valor(codigo);
        } else if (auto *g = dynamic_cast<GrupoOpcoes *>(w)) {
            const QString codigo = g->valor();
            v = codigo.isEmpty() ? db::Nulo : db::Valor(codigo);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            v = m->toPlainText();
        } else if (c.tipo == Tipo::Telefone) {
            const QString t =
                FTelefoneSemMascara(m_mascaraTelefone, static_cast<QLineEdit *>(w)->displayText(), c.tamanho);
            v = t.isEmpty() ? db::Nulo : db::Valor(t);
        } else {
            // Dates as the mask shows them, blanks in place, as the date completion reads them.
            auto *e = static_cast<QLineEdit *>(w);
            const QString t = c.tipo == Tipo::Data || c.tipo == Tipo::MesAno ? e->displayText() : e->text();
            switch (c.tipo) {
            case Tipo::Dinheiro:
                v = t.trimmed().isEmpty() ? db::Nulo : db::Valor(FValorDigitado(t, 2));
                break;
            case Tipo::Inteiro:
                v = t.trimmed().isEmpty() ? db::Nulo : db::Valor(std::int64_t(t.toLongLong()));
                break;
            case Tipo::MesAno: {
                QString d = t;
                d.remove(u'/');
                v = d.trimmed();
                break;
            }
            default:
                v = t;
            }
        }
        f.valores[coluna] = v;
    }
    return f;
}

void TFFichaCadastral::mostraFicha(const FichaModelo &f)
{
    CodCliente->setText(f.codCliente);
    // Each city list holds its state's cities before its code is chosen.
    for (const auto &[uf, cidade] : kCidadeDoEstado) {
        const auto it = f.valores.find(QLatin1String(uf));
        carregaCidades(QLatin1String(cidade), it == f.valores.end() ? QString() : db::paraTexto(it->second));
    }
    for (const auto &[coluna, v] : f.valores) {
        const CampoFicha *c = descricao(coluna);
        QWidget *w = campo(coluna);
        if (!c || !w)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->setCurrentIndex(std::max(0, combo->findData(db::paraTexto(v).trimmed())));
        } else if (auto *g = dynamic_cast<GrupoOpcoes *>(w)) {
            g->defineValor(db::paraTexto(v).trimmed());
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            m->setPlainText(db::paraTexto(v));
        } else {
            auto *e = static_cast<QLineEdit *>(w);
            if (c->tipo == Tipo::Data)
                e->setText(std::holds_alternative<QDate>(v)
                               ? std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"))
                               : db::paraTexto(v));
            else if (c->tipo == Tipo::Dinheiro)
                e->setText(
                    db::ehNulo(v)
                        ? QString()
                        : shell::FFormataNumero(QStringLiteral("#,##0.00"), db::paraDecimal(v)).trimmed());
            else if (c->tipo == Tipo::MesAno) {
                const QString d = db::paraTexto(v).trimmed();
                e->setText(d.size() == 6 ? d.left(2) + u'/' + d.mid(2) : d);
            } else
                e->setText(db::paraTexto(v).trimmed());
        }
    }
}

void TFFichaCadastral::habilita(bool sim)
{
    for (const auto &[coluna, w] : m_campos)
        w->setEnabled(sim);
    EdTipoDoc->setEnabled(sim);
    EdCivil->setEnabled(sim);
}

void TFFichaCadastral::carregaCidades(const QString &colunaCidade, const QString &uf)
{
    auto *lista = static_cast<QComboBox *>(campo(colunaCidade));
    const QString atual = lista->currentData().toString();
    while (lista->count() > 1)
        lista->removeItem(1);
    if (!uf.trimmed().isEmpty())
        for (const auto &[codigo, nome] : FCidadesDoEstado(*CnCorvane(), uf))
            lista->addItem(nome, codigo);
    lista->setCurrentIndex(std::max(0, lista->findData(atual)));
}

bool TFFichaCadastral::verificaEstado(QLineEdit *estado)
{
    const QString coluna = estado->objectName();
    QString colunaCidade;
    for (const auto &[uf, cidade] : kCidadeDoEstado)
        if (coluna == QLatin1String(uf))
            colunaCidade = QLatin1String(cidade);
    auto *lista = static_cast<QComboBox *>(campo(colunaCidade));
    if (!lista->currentData().toString().isEmpty())
        return true;
    const QString mensagem =
        FVerificaEstadoFicha(*CnCorvane(), estado->text(),
                             coluna == u"UFRESCLI" ? clientes::kMsgEstadoEmBranco
                                                   : QStringLiteral("O Estado não pode ficar em branco."));
    if (!mensagem.isEmpty()) {
        aviso(mensagem);
        if (!estado->text().trimmed().isEmpty())
            estado->clear();
        estado->setFocus();
        return false;
    }
    carregaCidades(colunaCidade, estado->text());
    // The list opens on its first city, ready for the arrows.
    lista->setFocus();
    if (lista->count() > 1) {
        lista->showPopup();
        lista->view()->setCurrentIndex(lista->model()->index(1, 0));
    }
    return false;
}

bool TFFichaCadastral::saiDaLetra(QLineEdit *letra)
{
    const bool documento = letra == EdTipoDoc;
    auto *combo = static_cast<QComboBox *>(
        campo(documento ? QStringLiteral("DOCUMENTOCLI") : QStringLiteral("ESTADOCIVILCLI")));
    if (letra->text().isEmpty()) {
        combo->setFocus();
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(1, 0));
        return true;
    }
    if (combo->currentIndex() > 0)
        return false;
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemText(i).mid(1, 1) == letra->text()) {
            combo->setCurrentIndex(i);
            combo->hidePopup();
            campo(documento ? QStringLiteral("ORGAOEMISSORCLI") : QStringLiteral("NOMEMAECLI"))->setFocus();
            return true;
        }
    return false;
}

bool TFFichaCadastral::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && objeto == QApplication::focusWidget() &&
        isAncestorOf(static_cast<QWidget *>(objeto))) {
        auto *k = static_cast<QKeyEvent *>(evento);
        auto *w = static_cast<QWidget *>(objeto);
        if (k->key() == Qt::Key_Backtab) {
            if (GrupoOpcoes *g = grupoDe(w)) {
                for (const GrupoPeloTeclado &t : kGrupos)
                    if (g->objectName() == QLatin1String(t.grupo)) {
                        campo(QLatin1String(t.voltaPara))->setFocus();
                        return true;
                    }
            }
            for (const auto &[de, para] : kVoltas)
                if (w->objectName() == QLatin1String(de)) {
                    campo(QLatin1String(para))->setFocus();
                    return true;
                }
        }
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && FTeclaTab(w))
            return true;
        const QString texto = k->text();
        const bool imprimivel = !texto.isEmpty() && texto[0].isPrint();
        if (imprimivel && (w == EdTipoDoc || w == EdCivil)) {
            const QString letra = texto.toUpper();
            const QString validas = w == EdTipoDoc ? QStringLiteral("HICPRE") : QStringLiteral("SCVDO");
            if (letra.size() == 1 && validas.contains(letra)) {
                auto *e = static_cast<QLineEdit *>(w);
                e->setText(letra);
                Q_EMIT e->textEdited(letra);
            } else {
                aviso(QString::fromUtf8(w == EdTipoDoc ? kAvisoTipoDoc : kAvisoCivil));
            }
            return true;
        }
        // The two lists take no typing: their letter field does.
        if (imprimivel && (w->objectName() == u"DOCUMENTOCLI" || w->objectName() == u"ESTADOCIVILCLI"))
            return true;
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

void TFFichaCadastral::aplicaNivel()
{
    for (QPushButton *b : {BtInc, BtAlt, BtExc, btOk, btCancel})
        b->setEnabled(false);
    Pesquisar->setEnabled(m_nivel != u"0");
    btnImprimiFicha->setEnabled(m_nivel != u"0");
    BtInc->setEnabled(m_nivel == u"2" || m_nivel == u"3");
    BtAlt->setEnabled(m_nivel == u"2" || m_nivel == u"3");
    BtExc->setEnabled(m_nivel == u"3");
}

void TFFichaCadastral::mostraPagina(int pagina, int folha)
{
    PcPrincipal->setCurrentIndex(pagina);
    if (pagina == 1)
        PcCliente->setCurrentIndex(folha);
    if (pagina == 2)
        PcDevedor->setCurrentIndex(folha);
    AntPasso->setEnabled(pagina > 0);
    ProxPasso->setEnabled(pagina < 3);
}

void TFFichaCadastral::passo(int sentido)
{
    // Page 0, page 1 sheets 0 and 1, page 2 sheets 0 and 1, page 3.
    static const std::pair<int, int> passos[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}};
    const int pagina = PcPrincipal->currentIndex();
    const int folha = pagina == 1 ? PcCliente->currentIndex() : pagina == 2 ? PcDevedor->currentIndex() : 0;
    int i = 0;
    for (int k = 0; k < 6; ++k)
        if (passos[k].first == pagina && passos[k].second == folha)
            i = k;
    i = std::clamp(i + sentido, 0, 5);
    mostraPagina(passos[i].first, passos[i].second);
}

void TFFichaCadastral::layoutPesquisa(bool pesquisa)
{
    m_normal->setVisible(!pesquisa);
    PnPesq->setVisible(pesquisa);
    GridPesquisar->setVisible(pesquisa);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, Pesquisar, btOk, btCancel, BtSair, ProxPasso, AntPasso})
        b->setVisible(!pesquisa);
}

void TFFichaCadastral::PModoInicial()
{
    m_modo = shell::ModoTela::Nenhum;
    m_carregada.reset();
    BarraStatus->clear();
    layoutPesquisa(false);
    PLimpaCampos();
    habilita(false);
    PesqCliente->clear();
    PesqCliente->hide();
    CodCliente->show();
    mostraPagina(0, 0);
    aplicaNivel();
    if (BtInc->isEnabled())
        BtInc->setFocus();
    else
        Pesquisar->setFocus();
}

void TFFichaCadastral::PExecutaOpcao(shell::ModoTela modo)
{
    m_modo = modo;
    mostraPagina(0, 0);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, Pesquisar, btnImprimiFicha, btOk, btCancel})
        b->setEnabled(false);
    if (modo == shell::ModoTela::Inclusao) {
        BarraStatus->setText(QStringLiteral("Inclusão"));
        m_carregada.reset();
        PLimpaCampos();
        habilita(true);
        btOk->setEnabled(true);
        btCancel->setEnabled(true);
        campo(QStringLiteral("NOMECLI"))->setFocus();
        return;
    }
    if (modo == shell::ModoTela::Alteracao) {
        BarraStatus->setText(QStringLiteral("Alteração"));
        btOk->setEnabled(true);
        btCancel->setEnabled(true);
        if (!m_carregada) {
            habilita(false);
            CodCliente->hide();
            PesqCliente->show();
            PesqCliente->setFocus();
            return;
        }
        if (!FExisteFicha(*CnCorvane(), m_carregada->codCliente, m_carregada->codFicha)) {
            habilita(false);
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("Não existem registros para serem alterados."));
            btCancel->setFocus();
            return;
        }
        habilita(true);
        campo(QStringLiteral("NOMECLI"))->setFocus();
        return;
    }
    if (modo == shell::ModoTela::Exclusao) {
        BarraStatus->setText(QStringLiteral("Exclusão"));
        habilita(false);
        btOk->setEnabled(true);
        btCancel->setEnabled(true);
        if (m_carregada) {
            if (shell::mostraRecusa(this, FRecusaExclusaoFicha(*m_carregada)) &&
                shell::confirma(QStringLiteral("Confirmação"), PerguntaExclusaoFicha)) {
                PExcluiFicha(*CnCorvane(), *m_carregada);
                PModoInicial();
            } else {
                btCancel->setFocus();
            }
            return;
        }
        PLimpaCampos();
        CodCliente->hide();
        PesqCliente->show();
        PesqCliente->setFocus();
        return;
    }
    BarraStatus->setText(QStringLiteral("Pesquisa"));
    layoutPesquisa(true);
    btnImprimiFicha->setEnabled(m_nivel != u"0");
    EdtPesq->setFocus();
}

bool TFFichaCadastral::pesquisaCodigo()
{
    const QString codigo = shell::FZeroEsquerda(PesqCliente->text(), 8);
    PesqCliente->setText(codigo);
    const auto f = FCarregaFicha(*CnCorvane(), codigo);
    if (!f) {
        aviso(QStringLiteral("Cliente não Cadastrado"));
        PesqCliente->clear();
        PesqCliente->setFocus();
        return false;
    }
    PesqCliente->hide();
    CodCliente->show();
    m_carregada = *f;
    mostraFicha(*f);
    PExecutaOpcao(m_modo);
    return true;
}

void TFFichaCadastral::BtIniciaPesqClick()
{
    m_pesquisa = FPesquisaFichas(*CnCorvane(), EdtPesq->text());
    GridPesquisar->setRowCount(int(m_pesquisa.size()));
    for (int i = 0; i < int(m_pesquisa.size()); ++i) {
        const FichaModelo &f = m_pesquisa[std::size_t(i)];
        int j = 0;
        for (const auto &[nome, titulo] : kColunasPesquisa) {
            const QString coluna = QLatin1String(nome);
            QString t;
            if (coluna == u"CODCLIENTE")
                t = f.codCliente;
            else if (coluna == u"CODFICHA")
                t = QString::number(f.codFicha);
            else if (const auto it = f.valores.find(coluna); it != f.valores.end()) {
                const CampoFicha *c = descricao(coluna);
                if (std::holds_alternative<QDate>(it->second))
                    t = std::get<QDate>(it->second).toString(QStringLiteral("dd/MM/yyyy"));
                else if (c && c->tipo == Tipo::Dinheiro && !db::ehNulo(it->second))
                    t = shell::FFormataNumero(QStringLiteral("#,##0.00"), db::paraDecimal(it->second))
                            .trimmed();
                else
                    t = db::paraTexto(it->second).trimmed();
            }
            GridPesquisar->setItem(i, j++, new QTableWidgetItem(t));
        }
    }
    GridPesquisar->resizeColumnsToContents();
    if (m_pesquisa.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Não foi encontrada uma ficha para este cliente."));
        return;
    }
    GridPesquisar->selectRow(0);
    GridPesquisar->setFocus();
}

void TFFichaCadastral::escolheDaPesquisa()
{
    const int i = GridPesquisar->currentRow();
    if (i < 0 || i >= int(m_pesquisa.size()))
        return;
    m_carregada = m_pesquisa[std::size_t(i)];
    layoutPesquisa(false);
    PLimpaCampos();
    mostraFicha(*m_carregada);
    m_modo = shell::ModoTela::Nenhum;
    aplicaNivel();
    BtInc->setEnabled(false);
    btCancel->setEnabled(true);
    btnImprimiFicha->setEnabled(true);
    BarraStatus->clear();
    if (BtAlt->isEnabled())
        BtAlt->setFocus();
}

void TFFichaCadastral::PMostraFicha(const QString &cgcCpf, const QString &codCliente)
{
    const std::optional<FichaModelo> f = !cgcCpf.trimmed().isEmpty()
                                             ? FCarregaFichaDoDocumento(*CnCorvane(), cgcCpf)
                                             : FCarregaFicha(*CnCorvane(), codCliente);
    if (!f)
        return;
    m_carregada = *f;
    mostraFicha(*f);
}

void TFFichaCadastral::PNovaFicha(const QString &codCliente, const QString &nome, const QString &cgcCpf)
{
    PExecutaOpcao(shell::ModoTela::Inclusao);
    PesqCliente->setText(codCliente);
    static_cast<QLineEdit *>(campo(QStringLiteral("NOMECLI")))->setText(nome);
    static_cast<QLineEdit *>(campo(QStringLiteral("CGCCPFCLI")))->setText(cgcCpf);
}

void TFFichaCadastral::imprime(bool perguntar)
{
    const QString codigo = CodCliente->text().trimmed();
    if (codigo.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Atenção"),
                              QStringLiteral("É necessário que uma ficha esteja sendo visualizada!"));
        if (Pesquisar->isEnabled())
            PExecutaOpcao(shell::ModoTela::Pesquisa);
        return;
    }
    const TelefonesFicha tel{static_cast<QLineEdit *>(campo(QStringLiteral("TELEFONECLI")))->text(),
                             static_cast<QLineEdit *>(campo(QStringLiteral("CELULARCLI")))->text(),
                             static_cast<QLineEdit *>(campo(QStringLiteral("TELEFONEEMP")))->text()};
    if (!perguntar) {
        PImprimeFicha(*CnCorvane(), codigo, true, tel, this);
        return;
    }
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QStringLiteral("FFichaCadastral");
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == u"V" || opcao == u"I")
        PImprimeFicha(*CnCorvane(), codigo, opcao == u"V", tel, this);
}

void TFFichaCadastral::btOkClick()
{
    if (m_modo == shell::ModoTela::Exclusao) {
        PExecutaOpcao(shell::ModoTela::Exclusao);
        return;
    }
    if (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao)
        return;
    if (m_modo == shell::ModoTela::Alteracao && !m_carregada) {
        aviso(QStringLiteral("Pesquise o clinte que deseja alterar."));
        PesqCliente->setFocus();
        return;
    }
    // An amount that is no number would be saved as 0.
    for (const CampoFicha &c : kCampos) {
        const auto *e = qobject_cast<QLineEdit *>(m_campos.at(QLatin1String(c.coluna)));
        if (c.tipo != Tipo::Dinheiro || !e || e->text().trimmed().isEmpty() ||
            shell::FLeNumeroDigitado(e->text(), 2))
            continue;
        aviso(QStringLiteral("Valor inválido no campo %1.").arg(QString::fromUtf8(c.rotulo)));
        mostraPagina(c.pagina, c.folha);
        m_campos.at(QLatin1String(c.coluna))->setFocus();
        return;
    }
    FichaModelo f = modelo();
    const ResultadoFicha r =
        FValidaFicha(*CnCorvane(), f, shell::FLetraModo(m_modo), m_parametros, shell::sessaoAtual().AnoBase);
    avisos(r.recusa.avisos);
    if (!r.ok()) {
        aviso(r.recusa.texto);
        mostraPagina(r.pagina, r.folha);
        if (QWidget *w = campo(r.recusa.campo))
            w->setFocus();
        return;
    }
    const bool inclusao = m_modo == shell::ModoTela::Inclusao;
    try {
        PGravaFicha(*CnCorvane(), shell::sessaoAtual(), f, inclusao);
    } catch (const shell::ErroNegocio &e) {
        // The typed application stays on screen.
        shell::mostraAvisos(f.avisos);
        aviso(e.texto());
        return;
    }
    shell::mostraAvisos(f.avisos);
    CodCliente->setText(f.codCliente);
    mostraPagina(0, 0);
    imprime(true);
    const shell::ModoTela modo = m_modo;
    m_carregada.reset();
    PLimpaCampos();
    PExecutaOpcao(modo);
}

bool TFFichaCadastral::FTeclaEnter(int &tecla)
{
    QWidget *w = QApplication::focusWidget();
    if (w == PesqCliente) {
        pesquisaCodigo();
        return true;
    }
    if (w == EdtPesq) {
        BtIniciaPesqClick();
        return true;
    }
    if (w == GridPesquisar) {
        escolheDaPesquisa();
        return true;
    }
    if ((w == EdTipoDoc || w == EdCivil) && saiDaLetra(static_cast<QLineEdit *>(w)))
        return true;
    for (const GrupoPeloTeclado &t : kGrupos)
        if (w && w->objectName() == QLatin1String(t.antes) &&
            !(qobject_cast<QComboBox *>(w) && static_cast<QComboBox *>(w)->view()->isVisible())) {
            auto *g = static_cast<GrupoOpcoes *>(campo(QLatin1String(t.grupo)));
            if (g->valor().isEmpty())
                g->defineValor(QLatin1String(t.codigo));
            g->marcado()->setFocus();
            return true;
        }
    if (GrupoOpcoes *g = grupoDe(w)) {
        // Out of the group, past its other buttons.
        g->ultimo()->setFocus();
        focusNextChild();
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const QString nome = e->objectName();
        if ((nome == u"UFRESCLI" || nome == u"UFEMP" || nome == u"UFRESDEV") && !verificaEstado(e))
            return true;
        const CampoFicha *c = descricao(e->objectName());
        if (c && (c->tipo == Tipo::Data || c->tipo == Tipo::MesAno)) {
            QString t = e->displayText();
            const ResultadoFicha r =
                c->tipo == Tipo::Data
                    ? FValidaDataFicha(t, shell::sessaoAtual().AnoBase)
                    : FValidaMesAnoFicha(t, QString::fromUtf8(c->coluna) == u"DATAADMISSAOCLI"
                                                ? clientes::kMsgDataAdmissaoFutura
                                                : clientes::kMsgDataFutura);
            avisos(r.recusa.avisos);
            if (!r.ok()) {
                aviso(r.recusa.texto);
                e->clear();
                return true;
            }
            if (c->tipo == Tipo::Data)
                e->setText(t);
        }
        if (c && QLatin1String(c->coluna) == u"CGCCPFCLI" && m_modo == shell::ModoTela::Inclusao &&
            !e->text().isEmpty() && FExisteCliente(*CnCorvane(), {}, e->text()) &&
            shell::confirma(
                QStringLiteral("Confirmação"),
                QStringLiteral(
                    "Deseja Importar dados do Cadastro de Clientes\rReferente a este CPF/CNPJ?"))) {
            if (const auto f = FFichaDoCliente(*CnCorvane(), e->text()))
                mostraFicha(*f);
        }
        for (const auto &[orgao, estado] : kOrgaoEstado)
            if (nome == QLatin1String(orgao)) {
                auto *lista = static_cast<QComboBox *>(campo(QLatin1String(estado)));
                lista->setFocus();
                lista->showPopup();
                return true;
            }
        for (const auto &[ultimo, primeiro] : kFimDoPasso) {
            if (nome != QLatin1String(ultimo))
                continue;
            // The first page is left only once the applicant is named and identified.
            if (nome == u"OUTRASRENDASCLI" &&
                (!(m_modo == shell::ModoTela::Inclusao || m_modo == shell::ModoTela::Alteracao) ||
                 static_cast<QLineEdit *>(campo(QStringLiteral("NOMECLI")))->text().trimmed().isEmpty() ||
                 static_cast<QLineEdit *>(campo(QStringLiteral("CGCCPFCLI")))->text().trimmed().isEmpty()))
                break;
            passo(1);
            campo(QLatin1String(primeiro))->setFocus();
            return true;
        }
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFFichaCadastral::FTeclaTab(QWidget *w)
{
    const QString nome = w->objectName();
    if (nome == u"UFRESCLI" && !static_cast<QLineEdit *>(w)->text().trimmed().isEmpty()) {
        static_cast<GrupoOpcoes *>(campo(QStringLiteral("TIPORESIDENCIARESCLI")))->marcado()->setFocus();
        return true;
    }
    if (nome == u"CODCIDADERESCLI") {
        auto *lista = static_cast<QComboBox *>(w);
        if (lista->currentData().toString().isEmpty() && lista->count() > 1) {
            lista->showPopup();
            return true;
        }
    }
    return false;
}

bool TFFichaCadastral::FTeclaEsc(int &tecla)
{
    if (Voltar->isVisible()) {
        Voltar->click();
        return true;
    }
    if (btCancel->isEnabled()) {
        PModoInicial();
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace clientes
