#include "DescricaoDadosRedZ.h"

#include "DadosRedZ.h"

namespace posto {

namespace {

using shell::Botao;
using shell::CampoCadastro;
using shell::TipoCampo;

std::vector<CampoCadastro> campos()
{
    static const char *const legendas[QuantidadeValoresRedZ] = {
        "Grande Total", "Total Venda Liquida", "Cancelamentos", "Descontos",
        "Sangria",      "Suprimentos",         "Acréscimos",    "Acréscimos Financ."};
    static const char *const nomes[QuantidadeValoresRedZ] = {"GradTotal",  "TotVendLiq", "Cancelamento",
                                                             "Descontos",  "Sangria",    "Suprimento",
                                                             "Acrescimos", "AcresFinan"};
    std::vector<CampoCadastro> c{{.campo = QStringLiteral("NUMULTRED"),
                                  .tipo = TipoCampo::Codigo,
                                  .largura = 4,
                                  .rotulo = QStringLiteral("Nº Última Redução Z"),
                                  .aoLado = true,
                                  .nome = QStringLiteral("NumUltRed")}};
    // The amounts two a row, in the order they are typed.
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        c.push_back({.campo = QString::fromLatin1(ColunasValoresRedZ[std::size_t(i)]),
                     .tipo = TipoCampo::Valor,
                     .rotulo = QString::fromUtf8(legendas[i]),
                     .aoLado = i % 2 == 1,
                     .nome = QString::fromLatin1(nomes[i])});
    return c;
}

} // namespace

const shell::DescricaoCadastro &descricaoDadosRedZ()
{
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FDadosRedZ"),
        .titulo = QStringLiteral("Cadastro de Dados Gerais da Redução Z"),
        .tabela = QStringLiteral("ECFGERAL"),
        .entidade = QStringLiteral("Dados da Redução;o"),
        // The printer and the date joined; no column of its own.
        .chave = {.campo = QStringLiteral("CHAVEREDZ"),
                  .rotulo = QStringLiteral("ECF/Data"),
                  .naTabela = false},
        .partesChave = {{.campo = QStringLiteral("PDV"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 4,
                         .rotulo = QStringLiteral("ECF"),
                         .mensagemBranco = QStringLiteral("ECF não pode ficar em branco !!!"),
                         .nome = QStringLiteral("ECF")},
                        {.campo = QStringLiteral("DTULTRED"),
                         .tipo = TipoCampo::Data,
                         .rotulo = QStringLiteral("Data Última Redução Z"),
                         .aoLado = true,
                         .nome = QStringLiteral("DtUltRed")}},
        .separadorPartes = QStringLiteral("|"),
        .campos = campos(),
        .mensagens =
            {.chaveEmBranco = QStringLiteral("ECF não pode ficar em branco !!!"),
             .chaveJaCadastrada = mensagemRedZJaCadastrada(),
             .chaveNaoCadastrada = mensagemRedZNaoLocalizada(),
             .tabelaVazia = QStringLiteral("Não Existe Dados Gerais da Redução Z Cadastrado !"),
             .confirmaExclusao = QStringLiteral("Confirma exclusão destes Dados ?"),
             .erroBanco = {{QStringLiteral("I"), QStringLiteral("Erro ao gravar os Dados da Redução Z:\r")},
                           {QStringLiteral("A"), QStringLiteral("Erro ao gravar os Dados da Redução Z:\r")},
                           {QStringLiteral("E"), QStringLiteral("Erro ao gravar os Dados da Redução Z:\r")}},
             .titulo = QStringLiteral("Aviso")},
        .barra = {{.botao = Botao::Incluir,
                   .legenda = QStringLiteral("F2 Inclusão"),
                   .nome = QStringLiteral("BtInc")},
                  {.botao = Botao::Alterar,
                   .legenda = QStringLiteral("F3 Alteração"),
                   .nome = QStringLiteral("BtAlt")},
                  {.botao = Botao::Excluir,
                   .legenda = QStringLiteral("F4 Exclusão"),
                   .nome = QStringLiteral("BtExc")},
                  {.botao = Botao::Consulta,
                   .legenda = QStringLiteral("F5 Consulta"),
                   .nome = QStringLiteral("BtCons")},
                  {.botao = Botao::Lista,
                   .legenda = QStringLiteral("F6 Lista"),
                   .nome = QStringLiteral("BtLista")},
                  {.botao = Botao::Pesquisa,
                   .legenda = QStringLiteral("F8 Pesquisa"),
                   .nome = QStringLiteral("BtPesq")},
                  {.botao = Botao::Ok,
                   .legenda = QStringLiteral("&Ok"),
                   .nome = QStringLiteral("BtOk"),
                   .tecla = 0},
                  {.botao = Botao::Cancelar,
                   .legenda = QStringLiteral("&Cancelar"),
                   .nome = QStringLiteral("BtCancelar")},
                  {.botao = Botao::Voltar,
                   .legenda = QStringLiteral("&Voltar"),
                   .nome = QStringLiteral("BtVoltar")},
                  {.botao = Botao::Sair,
                   .legenda = QStringLiteral("&Sair"),
                   .nome = QStringLiteral("BtSair")}},
        .listaDoForm = true,
        .paresPorLinha = 2,
    };
    return d;
}

} // namespace posto
