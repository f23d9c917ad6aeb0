#include "DescricaoAnalisesCombustivel.h"

#include "station/AnalisesCombustivel.h"

namespace posto {

namespace {

using shell::Botao;
using shell::TipoCampo;

} // namespace

const shell::DescricaoCadastro &descricaoAnalisesCombustivel()
{
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FRegAnaComb"),
        .titulo = QStringLiteral("Registro das Análises de Qualidade"),
        .tabela = QStringLiteral("ANALISC"),
        .entidade = QStringLiteral("Recebimento;o"),
        .chave = {.campo = QStringLiteral("NFRECBE"),
                  .largura = 8,
                  .rotulo = QStringLiteral("Número Recebimento:"),
                  .tituloPesquisa = QStringLiteral("Número do Recebimento"),
                  .nome = QStringLiteral("NFRecebe")},
        // The next free number is given when the receipt is written.
        .chaveDigitada = false,
        .normalizaChave = [](const QString &t) { return FNumeroRecibo(t); },
        .campos = {{.campo = QStringLiteral("EMISREC"),
                    .tipo = TipoCampo::Data,
                    .rotulo = QStringLiteral("Data Emissão:"),
                    .tituloPesquisa = QStringLiteral("Data do Recebimento"),
                    .nome = QStringLiteral("DataEmissao")}},
        .mensagens = {.chaveEmBranco = QStringLiteral("Informe o Número do Registro."),
                      .chaveJaCadastrada = QStringLiteral("Registro já cadastrado!"),
                      .chaveNaoCadastrada = QStringLiteral("Registro com o código referente não cadastrado!"),
                      .tabelaVazia = {},
                      .confirmaExclusao = QStringLiteral("Confirma a Exclusão do Registro: %1 ?"),
                      .titulo = QStringLiteral("Informação")},
        .botoes = {{.nome = QStringLiteral("BtImprime"),
                    .legenda = QStringLiteral("F7 &Imprimir"),
                    .tecla = 7,
                    .dica = QStringLiteral("Imprimir"),
                    .quando = shell::BotaoCadastro::Quando::Sempre}},
        .barra = {{.botao = Botao::Incluir,
                   .legenda = QStringLiteral("F2 &Inclusão"),
                   .nome = QStringLiteral("BtIncluir")},
                  {.botao = Botao::Alterar,
                   .legenda = QStringLiteral("F3 &Alteração"),
                   .nome = QStringLiteral("BtAlterar")},
                  {.botao = Botao::Excluir,
                   .legenda = QStringLiteral("F4 &Exclusão"),
                   .nome = QStringLiteral("BtExcluir")},
                  {.botao = Botao::Consulta,
                   .legenda = QStringLiteral("F5 &Consulta"),
                   .nome = QStringLiteral("BtConsulta")},
                  // Prints the receipt shown, or asks its number as a consultation first.
                  {.proprio = QStringLiteral("BtImprime")},
                  {.botao = Botao::Pesquisa,
                   .legenda = QStringLiteral("F8 &Pesquisa"),
                   .nome = QStringLiteral("BtPesquisa"),
                   .tecla = 8},
                  {.botao = Botao::Ok,
                   .legenda = QStringLiteral("F9 &Ok"),
                   .nome = QStringLiteral("BtOk"),
                   .tecla = 9},
                  {.botao = Botao::Cancelar,
                   .legenda = QStringLiteral("Ca&ncelar"),
                   .nome = QStringLiteral("BtCancelar"),
                   .tecla = 0},
                  {.botao = Botao::Voltar,
                   .legenda = QStringLiteral("&Voltar"),
                   .nome = QStringLiteral("BtVoltar"),
                   .tecla = 0},
                  {.botao = Botao::Sair,
                   .legenda = QStringLiteral("&Sair"),
                   .nome = QStringLiteral("BtSair"),
                   .tecla = 0}},
        .botoesPorLinha = 6,
        // A receipt altered or deleted leaves the form idle, as it opened.
        .ociosoAposAlterar = true,
        .ociosoAposExcluir = true,
    };
    return d;
}

} // namespace posto
