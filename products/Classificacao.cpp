#include "Classificacao.h"

#include "ClassesFiscais.h"
#include "Cst.h"
#include "Fabricantes.h"
#include "Familias.h"
#include "Grades.h"
#include "Locais.h"
#include "Subgrupos.h"
#include "products/DescricaoCadProd.h"
#include "products/MensagensProdutos.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace produtos {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

// The key messages of these registers; each words only its empty-table message.
shell::MensagensCadastro mensagensCodigo(const char *tabelaVazia)
{
    shell::MensagensCadastro m;
    m.chaveEmBranco = QStringLiteral("O campo do Código não pode ficar em branco!");
    m.chaveJaCadastrada = QStringLiteral("Código já Cadastrado!");
    m.chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado;
    m.tabelaVazia = QString::fromUtf8(tabelaVazia);
    m.confirmaExclusao = shell::kMsgConfirmaExclusaoMaiuscula;
    return m;
}

// The key is a number, padded to the key's width.
shell::Recusa validaCodigoNumerico(db::Conexao &, const DescricaoCadastro &d, RegistroCadastro &r)
{
    const QString codigo = textoDe(r, d.chave.campo);
    if (!shell::FValidaInteiro(codigo))
        return shell::recusaDoRegistro(produtos::kMsgCodigoInvalido, d.chave.campo);
    r[d.chave.campo] = shell::FZeroEsquerda(codigo, d.chave.largura);
    return {};
}

// The refusal of a group's deletion, naming the group and what uses it.
QString grupoEmUso(const RegistroCadastro &r, const char *usuarios)
{
    return QStringLiteral("O Grupo ") + textoDe(r, "CODGRUPO") + QStringLiteral(" - ") +
           textoDe(r, "DESCRICAO") + QStringLiteral(" não poderá ser excluído pois existe(m) ") +
           QLatin1String(usuarios) + QStringLiteral(" utilizando o mesmo.");
}

const shell::ListaCadastro &listaGrupos()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Grupo de produto"),
        .largura = 77,
        .colunas = {{.campo = QStringLiteral("CODGRUPO"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 50,
                     .titulo = QStringLiteral("Descricao")}},
    };
    return l;
}

const shell::ListaCadastro &listaMensagens()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Mensagens Tributarias"),
        .largura = 115,
        .colunas = {{.campo = QStringLiteral("CODMENSAGEM"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 10,
                     .titulo = QStringLiteral("Descricao")}},
    };
    return l;
}

const shell::ListaCadastro &listaFabricantes()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio De Fabricantes"),
        .largura = 77,
        .colunas = {{.campo = QStringLiteral("CODFABRIC"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 30,
                     .titulo = QStringLiteral("Descricao")}},
    };
    return l;
}

// The field's rules check the CNPJ's length and check digits on every save; two manufacturers
// may not share one, whatever punctuation either was typed with, in Alteração too.
shell::Recusa validaFabricante(db::Conexao &c, const DescricaoCadastro &, RegistroCadastro &r)
{
    if (!FFabricanteDoCnpj(c, textoDe(r, "CGCCPF"), textoDe(r, "CODFABRIC")).isEmpty())
        return shell::recusaDoRegistro(QStringLiteral("CNPJ já cadastrado !"), QStringLiteral("CGCCPF"));
    return {};
}

} // namespace

RegistraMudanca integracaoEm(const QString &tabela)
{
    return [tabela](db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                    const RegistroCadastro &r, const QString &acao) {
        if (!sessao.UsarIntegracao)
            return;
        QString chave = textoDe(r, d.chave.campo) + QLatin1Char(';');
        if (!d.chaveMestre.isEmpty())
            chave.prepend(textoDe(r, d.chaveMestre) + QLatin1Char(';'));
        shell::PGravaMvInteg(c, tabela, chave, acao, camposIntegracao(d, r, acao), d.titulo);
    };
}

QString FProximoCodigo(db::Conexao &conexao, const DescricaoCadastro &d)
{
    // Names come from the description, a program constant.
    const db::Resultado ultimo = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 %1 AS CODIGO FROM %2 ORDER BY %1 DESC").arg(d.chave.campo, d.tabela));
    const qint64 numero = ultimo.vazio() ? 0 : ultimo.primeira().texto(u"CODIGO").trimmed().toLongLong();
    return shell::FZeroEsquerda(QString::number(numero + 1), d.chave.largura);
}

const DescricaoCadastro &descricaoGrupos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdGrupo"),
        .titulo = QStringLiteral("Cadastro de Grupos de Produtos"),
        .tabela = QStringLiteral("GRUPROD"),
        .entidade = QStringLiteral("Grupo;o"),
        .chave = codigo("CODGRUPO", 3, "Código"),
        .campos = {exigido(maiusculo(texto("DESCRICAO", 20, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco),
                   // Product or service groups, in the one installation that tells them apart.
                   [] {
                       shell::CampoCadastro c = exigido(
                           limitado(texto("TIPOPROD", 1, "Tipo:"), {"P", "S"}, shell::kMsgTipoInvalido),
                           "O tipo de produto não pode ficar em branco!");
                       c.legendas = {QStringLiteral("Produto"), QStringLiteral("Serviço")};
                       c.variante = QStringLiteral("UsaTipoProdutoGrupo");
                       return c;
                   }()},
        .mensagens = mensagensCodigo("Não existe nenhum Grupo cadastrado!"),
        .lista = &listaGrupos(),
        // A product first, so its refusal wins when subgroups exist too.
        .bloqueiosExclusao =
            {{.tabela = QStringLiteral("PRODUTO"),
              .campo = QStringLiteral("CODGRUPO"),
              .mensagem = {},
              .mensagemDe = [](const RegistroCadastro &r) { return grupoEmUso(r, "Produto(s)"); }},
             {.tabela = QStringLiteral("SUBGRUP"),
              .campo = QStringLiteral("CODGRUPO"),
              .mensagem = {},
              .mensagemDe = [](const RegistroCadastro &r) { return grupoEmUso(r, "SubGrupo(s)"); }}},
        .excluiNaPesquisa = true,
        .ordemPesquisa = QStringLiteral("DESCRICAO"),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c,
                            const shell::Sessao &) { return FProximoCodigo(c, descricaoGrupos()); },
        .validaRegistro = validaCodigoNumerico,
        .registraMudanca = integracaoEm(QStringLiteral("GruProd")),
    };
    return d;
}

const DescricaoCadastro &descricaoMensagensTributarias()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdMenTb"),
        .titulo = QStringLiteral("Cadastro de Mensagens Tributárias"),
        .tabela = QStringLiteral("TABMENS"),
        .entidade = QStringLiteral("Mensagem;a"),
        .chave = codigo("CODMENSAGEM", 3, "Código"),
        .campos = {exigido(maiusculo(texto("DESCRICAO", 99, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco)},
        .mensagens =
            [] {
                // Consulta and Alteração word the empty table otherwise than the rest; the key's
                // notices in the words of this register.
                shell::MensagensCadastro m =
                    mensagensCodigo("Não existe nenhuma Mensagem Tributaria cadastrada!");
                m.chaveJaCadastrada = shell::kMsgCodigoJaCadastrado;
                const QString consulta =
                    QStringLiteral("Não existe nenhuma Mensagem Tributadas cadastradas!");
                m.tabelaVaziaPorModo = {{QStringLiteral("C"), consulta},
                                        {QStringLiteral("A"), consulta},
                                        {QStringLiteral("N"), m.tabelaVazia}};
                return m;
            }(),
        .lista = &listaMensagens(),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .propoeCodigo = true,
        .proximoCodigo =
            [](db::Conexao &c, const shell::Sessao &) {
                return FProximoCodigo(c, descricaoMensagensTributarias());
            },
        .validaRegistro = validaCodigoNumerico,
        .registraMudanca = integracaoEm(QStringLiteral("TabMens")),
    };
    return d;
}

const DescricaoCadastro &descricaoFabricantes()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdFabri"),
        .titulo = QStringLiteral("Cadastro de Fabricantes"),
        .tabela = QStringLiteral("CADFABR"),
        .entidade = QStringLiteral("Fabricante;o"),
        .chave = codigo("CODFABRIC", 5, "Código:"),
        .chaveDigitada = false,
        .campos = {tipo(shell::TipoCampo::Cnpj, "CGCCPF", "CNPJ:"),
                   exigido(maiusculo(texto("DESCRICAO", 30, "Descrição:", true)),
                           shell::kMsgDescricaoEmBrancoEspaco)},
        .mensagens = {.chaveEmBranco = shell::kMsgCampoCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastradoEspaco,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Não existe nenhum Fabricante cadastrado !"),
                      .confirmaExclusao = shell::kMsgConfirmaExclusaoMaiuscula},
        .lista = &listaFabricantes(),
        .ordemPesquisa = QStringLiteral("DESCRICAO"),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::ComecaCom,
        .proximoCodigo = [](db::Conexao &c,
                            const shell::Sessao &) { return FProximoCodigo(c, descricaoFabricantes()); },
        .validaRegistro = validaFabricante,
        .registraMudanca = integracaoEm(QStringLiteral("CadFabr")),
    };
    return d;
}

std::vector<const DescricaoCadastro *> cadastrosProdutos()
{
    return {&descricaoGrupos(),      &descricaoMensagensTributarias(),
            &descricaoFabricantes(), &descricaoClassesFiscais(),
            &descricaoSubgrupos(),   &descricaoLocais(),
            &descricaoFamilias(),    &descricaoGrades(),
            &descricaoSubgrades(),   &descricaoUnidades(),
            &descricaoCst()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosProdutos());
    shell::registraCadastros({&descricaoCadProd()});
}

} // namespace produtos
