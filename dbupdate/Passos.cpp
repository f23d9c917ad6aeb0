#include "Passos.h"
#include "AtualizadorBanco.h"

namespace dbupdate {

const std::vector<Passo> &passosDoSistema()
{
    static const std::vector<Passo> todos = [] {
        std::vector<Passo> v;
        for (auto lista : {passosAtualizacaoBD,
                           passosDominios,
                           passosInicio,
                           passosMenu,
                           passosTelas,
                           passosImpressao,
                           passosMovimentos,
                           passosValidadores,
                           passosUsuarios,
                           passosLogin,
                           passosMeuMenu,
                           passosLiberacao,
                           passosEmpresa,
                           passosParametros,
                           passosFinanceiro,
                           passosParceiros,
                           passosSaldos,
                           passosProdutos,
                           passosClientes,
                           passosCreditos,
                           passosFornecedores,
                           passosEstoque,
                           passosFormProduto,
                           passosProdutoCompanhias,
                           passosPosto,
                           passosPostoMovimento,
                           passosConvenios,
                           passosEntradaSaida,
                           passosEntregas,
                           passosECommerce,
                           passosAberturaTurno,
                           passosMedicaoFisica,
                           passosSeriais,
                           passosReceitas,
                           passosEncerrantes,
                           passosImportacoes,
                           passosPostoEcf,
                           passosPdv,
                           passosFaturamento,
                           passosEscritasFatura,
                           passosImportacaoFatura,
                           passosNotaSaida,
                           passosImpressaoFatura,
                           passosCancelamentoFatura,
                           passosBoletos,
                           passosEnvioNota,
                           passosServicosNFe,
                           passosImportaNFe,
                           passosEnvioNFe,
                           passosTransmissaoNFe,
                           passosNFSe,
                           passosEmissaoNFe,
                           passosDocumentoNFSe,
                           passosEntradaProdutos,
                           passosDadosFiscaisEntrada,
                           passosConsignacaoDocumentos,
                           passosGeradorRelatorios,
                           passosRelatoriosFinanceiros,
                           passosFluxoCaixa,
                           passosEstatisticas,
                           passosSintegra})
            for (Passo &p : lista())
                v.push_back(std::move(p));
        return v;
    }();
    return todos;
}

} // namespace dbupdate
