#include "Grades.h"

#include "Classificacao.h"
#include "products/MensagensProdutos.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace produtos {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const QString kGradePadrao = QString::fromLatin1(GradePadrao);

// A subgroup code as stored: a number zero-padded to three digits, any other text as typed.
QString codigoSubgrupo(const QString &codigo)
{
    const QString t = codigo.trimmed();
    return shell::FValidaInteiro(t) ? shell::FZeroEsquerda(t, 3) : t;
}

// ---------------------------------------------------------------- grades

const shell::ListaCadastro &listaGrades()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatório Grade/Especificaçao"),
        .largura = 80,
        .colunas = {{.campo = QStringLiteral("CODGRADE"),
                     .coluna = 1,
                     .titulo = QStringLiteral("Código"),
                     .tamanho = 4,
                     .colunaTitulo = 0},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 7,
                     .titulo = QStringLiteral("Descrição")},
                    {.campo = QStringLiteral("DESCGRADECOMPLETA"),
                     .coluna = 25,
                     .titulo = QStringLiteral("Descrição Completa"),
                     .tamanho = 40},
                    {.campo = QStringLiteral("CODGRUPO"),
                     .coluna = 66,
                     .titulo = QStringLiteral("Grupo"),
                     .colunaTitulo = 65},
                    {.campo = QStringLiteral("CODSUBGRUPO"),
                     .coluna = 75,
                     .titulo = QStringLiteral("SubGrupo"),
                     .colunaTitulo = 72}},
    };
    return l;
}

// The code a number (a saved proposal past 9999 is the standard grade, refused too); the subgroup
// registered under the grade's group (the field rules check the group itself).
shell::Recusa validaGrade(db::Conexao &c, const DescricaoCadastro &, RegistroCadastro &r)
{
    const QString codigo = textoDe(r, "CODGRADE");
    if (!shell::FValidaInteiro(codigo))
        return shell::recusaDoRegistro(produtos::kMsgCodigoInvalido, QStringLiteral("CODGRADE"));
    if (const QString recusa = FRecusaCodigoGrade(codigo, shell::ModoTela::Inclusao, false);
        !recusa.isEmpty())
        return shell::recusaDoRegistro(recusa, QStringLiteral("CODGRADE"));
    const QString grupo = textoDe(r, "CODGRUPO");
    const QString subgrupo = codigoSubgrupo(textoDe(r, "CODSUBGRUPO"));
    if (!subgrupo.isEmpty() &&
        c.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM SUBGRUP WHERE CODGRUPO = :PGRUPO "
                                   "AND CODSUBGRUPO = :PSUBGRUPO"),
                    {{QStringLiteral("PGRUPO"), grupo}, {QStringLiteral("PSUBGRUPO"), subgrupo}})
            .vazio())
        return shell::recusaDoRegistro(QStringLiteral("Sub-grupo não cadastrado!"),
                                       QStringLiteral("CODSUBGRUPO"));
    r[QStringLiteral("CODSUBGRUPO")] = subgrupo.isEmpty() ? db::Nulo : db::Valor(subgrupo);
    return {};
}

shell::CampoCadastro campoGrupo()
{
    shell::CampoCadastro c = pesquisa("CODGRUPO", 3, "Grupo", pesquisaGrupos());
    c.mensagemValores = QStringLiteral("Não existem grupos cadastrados com esse código!");
    return c;
}

// ---------------------------------------------------------------- sub-grades

const shell::ListaCadastro &listaSubgrades()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Subgrade Cadastrada"),
        .largura = 80,
        .colunas = {{.campo = QStringLiteral("CODSUBGRADE"), .coluna = 0, .titulo = QStringLiteral("Código")},
                    {.campo = QStringLiteral("DESCSUBGRADE"),
                     .coluna = 7,
                     .titulo = QStringLiteral("Descrição")},
                    {.campo = QStringLiteral("DESCSUBGRADECOMPLETA"),
                     .coluna = 29,
                     .titulo = QStringLiteral("Descrição Completa"),
                     .tamanho = 45},
                    {.campo = QStringLiteral("TIPODIVISAO"),
                     .coluna = 76,
                     .titulo = QStringLiteral("Tipo"),
                     .colunaTitulo = 75,
                     .valorGravado = true}},
        .ordem = {QStringLiteral("DESCSUBGRADE")},
    };
    return l;
}

// A registered sub-grade being saved is an alteration (Inclusão refused it at the key): one that
// composite-grade products use keeps its description and division.
shell::Recusa validaSubgrade(db::Conexao &c, const DescricaoCadastro &, RegistroCadastro &r)
{
    const QString recusa = FMotivoSubgradeEmUso(c, textoDe(r, "CODSUBGRADE"), QStringLiteral("A"));
    if (!recusa.isEmpty())
        return shell::recusaDoRegistro(recusa, QStringLiteral("DESCSUBGRADE"));
    return {};
}

const QString kSubgradeNenhuma = QStringLiteral("Nenhuma Subgrade cadastrada!");
const QString kRegistroNaoEncontrado = QStringLiteral("Registro não encontrado");

// ---------------------------------------------------------------- units

const shell::ListaCadastro &listaUnidades()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Unidades de Saída"),
        .largura = 77,
        .colunas = {{.campo = QStringLiteral("UNIDADE"), .coluna = 0, .titulo = QStringLiteral("Unidade")},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 13,
                     .titulo = QStringLiteral("Descrição")},
                    {.campo = QStringLiteral("FATORCONVERSAO"),
                     .coluna = 39,
                     .titulo = QStringLiteral("Fator de Conversão")},
                    {.campo = QStringLiteral("MULTDIVIDE"),
                     .coluna = 63,
                     .titulo = QStringLiteral("Mult/Divisão"),
                     .valorGravado = true}},
    };
    return l;
}

shell::Recusa validaUnidade(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r)
{
    const auto fator = r.find(QStringLiteral("FATORCONVERSAO"));
    if (fator == r.end() || db::paraDecimal(fator->second).zero())
        return shell::recusaDoRegistro(QStringLiteral("Fator de Conversão não pode ficar em branco !"),
                                       QStringLiteral("FATORCONVERSAO"));
    // A negative factor would turn every conversion of the unit into its opposite movement.
    if (db::paraDecimal(fator->second).sinal() < 0)
        return shell::recusaDoRegistro(QStringLiteral("O fator de conversão tem que ser maior que zero!"),
                                       QStringLiteral("FATORCONVERSAO"));
    return {};
}

const QString kCondicaoUnidade = QStringLiteral(
    "UNIDADE = :POLD_UNIDADE AND DESCRICAO IS NOT DISTINCT FROM :POLD_DESCRICAO "
    "AND FATORCONVERSAO IS NOT DISTINCT FROM :POLD_FATOR AND MULTDIVIDE IS NOT DISTINCT FROM :POLD_MULT");

db::Valor valorDe(const RegistroCadastro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    return it == r.end() ? db::Nulo : it->second;
}

void bindAntigo(db::Comando &cmd, const RegistroCadastro &antigo)
{
    cmd.bind(u"POLD_UNIDADE", valorDe(antigo, "UNIDADE"));
    cmd.bind(u"POLD_DESCRICAO", valorDe(antigo, "DESCRICAO"));
    cmd.bind(u"POLD_FATOR", valorDe(antigo, "FATORCONVERSAO"));
    cmd.bind(u"POLD_MULT", valorDe(antigo, "MULTDIVIDE"));
}

const QString kUnidadeNaoGravada =
    QStringLiteral("Impossível continuar com a inclusão do registro pelo seguinte motivo: \r");

const QString kUnidadeMudou =
    QStringLiteral("A unidade de saída foi alterada ou excluída em outra estação.\rNada foi gravado.");

} // namespace

// ---------------------------------------------------------------- grades

QString FRecusaCodigoGrade(const QString &codigo, shell::ModoTela modo, bool existe)
{
    // An existing standard grade in Inclusão is "already registered", a missing one elsewhere
    // "not registered": the base says those.
    const bool inclusao = modo == shell::ModoTela::Inclusao;
    if (codigo.trimmed() == kGradePadrao && existe != inclusao)
        return QStringLiteral("Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema.");
    return {};
}

const DescricaoCadastro &descricaoGrades()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CdGrade"),
        .titulo = QStringLiteral("Cadastro de Grade Comum"),
        .tabela = QStringLiteral("GRADE"),
        .entidade = QStringLiteral("Grade;a"),
        .chave = codigo("CODGRADE", 4, "Código"),
        .campos = {exigido(maiusculo(texto("DESCRICAO", 15, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco),
                   maiusculo(texto("DESCGRADECOMPLETA", 50, "Descrição Completa")), campoGrupo(),
                   codigo("CODSUBGRUPO", 3, "Sub-Grupo")},
        .mensagens = {.chaveEmBranco = shell::kMsgCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado,
                      .tabelaVazia = QStringLiteral("Não existe nenhuma grade cadastrada!"),
                      .confirmaExclusao = shell::kMsgConfirmaExclusao},
        .lista = &listaGrades(),
        // Stock moved in any branch under the grade, then a product that has it.
        .bloqueiosExclusao = {{QStringLiteral("MVGERAL"), QStringLiteral("CODGRADE"),
                               QStringLiteral("Atenção!\rExiste movimentação para esta grade.\r"
                                              "A mesma não poderá ser excluída.")},
                              {QStringLiteral("PRODGRADE"), QStringLiteral("CODGRADE"),
                               QStringLiteral("Atenção!\rExiste produtos relacionados com esta grade.\r"
                                              "A mesma não poderá ser excluída.")}},
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c,
                            const shell::Sessao &) { return FProximoCodigo(c, descricaoGrades()); },
        .validaRegistro = validaGrade,
        .registraMudanca = integracaoEm(QStringLiteral("Grade")),
    };
    return d;
}

// ---------------------------------------------------------------- sub-grades

QString FProximoSubgrade(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT MAX(CODSUBGRADE) AS CODSUBGRADE FROM SUBGRADE"));
    const QString maior = r.vazio() ? QString() : r.primeira().texto(u"CODSUBGRADE").trimmed();
    if (maior.isEmpty())
        return QStringLiteral("01");
    bool numero = false;
    const qint64 n = maior.toLongLong(&numero);
    return numero ? shell::FZeroEsquerda(QString::number(n + 1), 2) : QString();
}

QString FMotivoSubgradeEmUso(db::Conexao &conexao, const QString &codigo, const QString &acao)
{
    const db::Resultado sub =
        conexao.consultar(QStringLiteral("SELECT TIPODIVISAO FROM SUBGRADE WHERE CODSUBGRADE = :PCODIGO"),
                          {{QStringLiteral("PCODIGO"), codigo}});
    if (sub.vazio())
        return {};
    // The first half of a composite code for the first division, the second half for the second.
    const QString padrao = sub.primeira().inteiro(u"TIPODIVISAO") == 2 ? QStringLiteral("%") + codigo
                                                                       : codigo + QStringLiteral("%");
    const bool usado = !conexao
                            .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM PRODGRADE PG "
                                                      "JOIN PRODUTO P ON P.CODPROD = PG.CODPROD "
                                                      "WHERE PG.CODGRADE LIKE :PPADRAO AND P.GRADE = 3"),
                                       {{QStringLiteral("PPADRAO"), padrao}})
                            .vazio();
    if (!usado)
        return {};
    return acao == QLatin1String("E")
               ? QStringLiteral("Atenção!\rExiste produtos relacionados com esta grade.\r"
                                "A mesma não poderá ser excluida.")
               : QStringLiteral("Atenção!\rExiste produtos relacionados com esta grade.\r"
                                "A mesma não poderá ser alterada.");
}

const DescricaoCadastro &descricaoSubgrades()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("fcadTsubgrade"),
        .titulo = QStringLiteral("Cadastro de Grade Composta"),
        .tabela = QStringLiteral("SUBGRADE"),
        .entidade = QStringLiteral("Grade;a"),
        .chave = maiusculo(texto("CODSUBGRADE", 2, "Código")),
        .normalizaChave = [](const QString &codigo) { return shell::FZeroEsquerda(codigo, 2); },
        .campos = {exigido(maiusculo(texto("DESCSUBGRADE", 20, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco),
                   maiusculo(texto("DESCSUBGRADECOMPLETA", 50, "Descrição Completa")),
                   [] {
                       // Among options, one always chosen (the first when cleared); the listed
                       // values refuse any other.
                       shell::CampoCadastro c = inteiro("TIPODIVISAO", 1, "Tipo de Divisão");
                       c.valores = {QStringLiteral("1"), QStringLiteral("2")};
                       c.legendas = {QStringLiteral("&1 - Primeira"), QStringLiteral("&2 - Segunda")};
                       c.opcoes = true;
                       c.tituloPesquisa = QStringLiteral("Tipo Divisão");
                       return c;
                   }()},
        .mensagens =
            {.chaveEmBranco = QStringLiteral("O Código da Grade não pode ficar em branco !"),
             .chaveJaCadastrada = QStringLiteral("Código da Grade já Cadastrado !"),
             .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
             .tabelaVazia = {},
             .confirmaExclusao = QStringLiteral("Deseja excluir esta Grade? "),
             // Only the search and the listing look for an empty table first.
             .tabelaVaziaPorModo = {{QStringLiteral("P"), QStringLiteral("Não existe grades cadastradas.")},
                                    {QStringLiteral("L"), QStringLiteral("Não Existem Dados para Exibição.")},
                                    {QStringLiteral("N"), kSubgradeNenhuma}},
             .erroBanco = {{QStringLiteral("I"), QStringLiteral("Erro Na Inclusão.\rMotivo: ")},
                           {QStringLiteral("A"), QStringLiteral("Erro Na Alteração.\rMotivo: ")},
                           {QStringLiteral("E"), QStringLiteral("Erro Na Exclusão.\rMotivo: ")}},
             // The register's own boxes keep their captions.
             .titulos = {{kSubgradeNenhuma, kRegistroNaoEncontrado},
                         {shell::kMsgDescricaoEmBranco, kRegistroNaoEncontrado},
                         {QStringLiteral("Erro Na "), QStringLiteral("Erro")}}},
        .lista = &listaSubgrades(),
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c, const shell::Sessao &) { return FProximoSubgrade(c); },
        .validaRegistro = validaSubgrade,
        .legendasBotoes = {{shell::Botao::Proximo, QStringLiteral("&Proximo")}},
    };
    return d;
}

// ---------------------------------------------------------------- units

const DescricaoCadastro &descricaoUnidades()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdUnid"),
        .titulo = QStringLiteral("Cadastro Unidades de Saída"),
        .tabela = QStringLiteral("UNIDADES"),
        .entidade = QStringLiteral("Unidade;a"),
        .chave = maiusculo(texto("UNIDADE", 6, "Unidade")),
        .normalizaChave = [](const QString &unidade) { return unidade.trimmed().toUpper(); },
        .campos = {texto("DESCRICAO", 20, "Descrição (opcional):"),
                   [] {
                       shell::CampoCadastro c =
                           exigido(tipo(shell::TipoCampo::Valor, "FATORCONVERSAO", "Fator de Conversão"),
                                   "Fator de Conversão não pode ficar em branco !");
                       c.nota = QStringLiteral("(em relação à unid. de saída padrão do produto)");
                       c.negativos = false;
                       return c;
                   }(),
                   [] {
                       shell::CampoCadastro c = texto("MULTDIVIDE", 1, "Operação");
                       c.obrigatorio = true;
                       c.valores = {QStringLiteral("D"), QStringLiteral("M")};
                       c.legendas = {QStringLiteral("Divide"), QStringLiteral("Multiplica")};
                       return c;
                   }()},
        .mensagens = {.chaveEmBranco = QStringLiteral("Unidade não pode ficar em branco !"),
                      .chaveJaCadastrada = QStringLiteral("Unidade já cadastrada !"),
                      .chaveNaoCadastrada = produtos::kMsgUnidadeSaidaNaoCadastrada,
                      .tabelaVazia = QStringLiteral("Não existe nenhuma unidade de saída cadastrada !"),
                      .confirmaExclusao = QStringLiteral("Confirma Exclusão desta unidade de saída ?"),
                      // Ok words the database's refusal of either save as the inclusion's.
                      .erroBanco = {{QStringLiteral("I"), kUnidadeNaoGravada},
                                    {QStringLiteral("A"), kUnidadeNaoGravada}},
                      .titulos = {{kUnidadeNaoGravada, QStringLiteral("Operação Cancelada!")}}},
        .lista = &listaUnidades(),
        .excluiNaPesquisa = true,
        .validaRegistro = validaUnidade,
        .registraMudanca = integracaoEm(QStringLiteral("Unidades")),
    };
    return d;
}

void PAlteraUnidade(db::Conexao &conexao, shell::Sessao sessao, const RegistroCadastro &antigo,
                    const RegistroCadastro &novo)
{
    auto cmd =
        conexao.preparar(QStringLiteral("UPDATE UNIDADES SET UNIDADE = :PUNIDADE, DESCRICAO = :PDESCRICAO, "
                                        "FATORCONVERSAO = :PFATOR, MULTDIVIDE = :PMULT WHERE ") +
                         kCondicaoUnidade);
    cmd.bind(u"PUNIDADE", valorDe(novo, "UNIDADE"));
    cmd.bind(u"PDESCRICAO", valorDe(novo, "DESCRICAO"));
    cmd.bind(u"PFATOR", valorDe(novo, "FATORCONVERSAO"));
    cmd.bind(u"PMULT", valorDe(novo, "MULTDIVIDE"));
    bindAntigo(cmd, antigo);
    cmd.executar();
    if (cmd.linhasAfetadas() == 0)
        throw shell::ErroNegocio(kUnidadeMudou);
    const DescricaoCadastro &d = descricaoUnidades();
    d.registraMudanca(conexao, sessao, d, novo, QStringLiteral("A"));
}

void PExcluiUnidade(db::Conexao &conexao, shell::Sessao sessao, const RegistroCadastro &registro)
{
    auto cmd = conexao.preparar(QStringLiteral("DELETE FROM UNIDADES WHERE ") + kCondicaoUnidade);
    bindAntigo(cmd, registro);
    cmd.executar();
    if (cmd.linhasAfetadas() == 0)
        throw shell::ErroNegocio(kUnidadeMudou);
    const DescricaoCadastro &d = descricaoUnidades();
    d.registraMudanca(conexao, sessao, d, registro, QStringLiteral("E"));
}

} // namespace produtos
