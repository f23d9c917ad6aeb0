#include "DescricaoChequeTroco.h"

namespace posto {

namespace {

using shell::Botao;
using shell::TipoCampo;

} // namespace

const shell::DescricaoCadastro &descricaoChequeTroco()
{
    static const shell::DescricaoCadastro d{
        // Its level is kept under the menu's name for it.
        .nomeForm = QStringLiteral("ChTroco"),
        .titulo = QStringLiteral("Cadastro de Cheque Troco"),
        .tabela = QStringLiteral("CHEQUETROCO"),
        .entidade = QStringLiteral("Cheque Troco;o"),
        // The four parts joined; no column of its own.
        .chave = {.campo = QStringLiteral("CHAVECHEQUE"),
                  .rotulo = QStringLiteral("Cheque"),
                  .naTabela = false},
        .partesChave = {{.campo = QStringLiteral("CODBANCO"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 4,
                         .rotulo = QStringLiteral("Banco:"),
                         .mensagemBranco = QStringLiteral("O Banco deve ser informada."),
                         .nome = QStringLiteral("CodBanco")},
                        {.campo = QStringLiteral("CODAGENCIA"),
                         .tipo = TipoCampo::Codigo,
                         .largura = 5,
                         .rotulo = QStringLiteral("Agência:"),
                         .nome = QStringLiteral("CodAgencia")},
                        {.campo = QStringLiteral("CONTA"),
                         .largura = 15,
                         .rotulo = QStringLiteral("Conta:"),
                         .nome = QStringLiteral("CodConta")},
                        {.campo = QStringLiteral("NUMCHEQUE"),
                         .largura = 10,
                         .rotulo = QStringLiteral("Número:"),
                         .nome = QStringLiteral("NumCheque")}},
        .separadorPartes = QStringLiteral("|"),
        .campos = {{.campo = QStringLiteral("DTCADASTRO"),
                    .tipo = TipoCampo::Data,
                    .rotulo = QStringLiteral("Data:"),
                    .nome = QStringLiteral("DtCadastro")}},
        .mensagens = {.chaveEmBranco = QStringLiteral("O Número do cheque deve ser preenchido."),
                      .chaveJaCadastrada = QStringLiteral("Cheque Troco já cadastrado."),
                      .chaveNaoCadastrada = QStringLiteral("Cheque Troco não cadastrado."),
                      .tabelaVazia = QStringLiteral("Não existem cheques trocos cadastrados."),
                      .confirmaExclusao = QStringLiteral("Confirma exclusão do cheque?"),
                      .tabelaVaziaPorModo = {{QStringLiteral("N"),
                                              QStringLiteral("Não há nenhum cheque cadastrado !")}},
                      .titulo = QStringLiteral("Atenção")},
        // F2 to F5 start the modes; F6 lists and F8 searches, none of them shown in the captions.
        .barra = {{.botao = Botao::Incluir,
                   .legenda = QStringLiteral("&Inclusão"),
                   .nome = QStringLiteral("BtInc")},
                  {.botao = Botao::Alterar,
                   .legenda = QStringLiteral("&Alteração"),
                   .nome = QStringLiteral("BtAlt")},
                  {.botao = Botao::Excluir,
                   .legenda = QStringLiteral("&Exclusão"),
                   .nome = QStringLiteral("BtExc")},
                  {.botao = Botao::Consulta,
                   .legenda = QStringLiteral("&Consulta"),
                   .nome = QStringLiteral("BtCons")},
                  {.botao = Botao::Pesquisa,
                   .legenda = QStringLiteral("&Pesquisa"),
                   .nome = QStringLiteral("BtPesq"),
                   .tecla = 8},
                  {.botao = Botao::Lista,
                   .legenda = QStringLiteral("&Lista"),
                   .nome = QStringLiteral("BtLista"),
                   .tecla = 6},
                  {.botao = Botao::Ok,
                   .legenda = QStringLiteral("&Ok"),
                   .nome = QStringLiteral("BtOk"),
                   .tecla = 0},
                  {.botao = Botao::Cancelar,
                   .legenda = QStringLiteral("&Cancelar"),
                   .nome = QStringLiteral("BtCancelar"),
                   .tecla = 0},
                  {.botao = Botao::Anterior,
                   .legenda = QStringLiteral("A&nterior"),
                   .nome = QStringLiteral("BtAnterior"),
                   .tecla = 0},
                  {.botao = Botao::Proximo,
                   .legenda = QStringLiteral("&Próximo"),
                   .nome = QStringLiteral("BtProximo"),
                   .tecla = 0},
                  {.botao = Botao::Voltar,
                   .legenda = QStringLiteral("Voltar"),
                   .nome = QStringLiteral("BtVoltar"),
                   .tecla = 0},
                  {.botao = Botao::Sair,
                   .legenda = QStringLiteral("&Sair"),
                   .nome = QStringLiteral("BtSair"),
                   .tecla = 0}},
        .botoesPorLinha = 6,
        .listaDoForm = true,
    };
    return d;
}

} // namespace posto
