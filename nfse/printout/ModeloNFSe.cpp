#include "nfse/printout/ImprimeNFSe.h"

namespace nfse {

// One NFS-e on an A4 page: provider, identification, taker, services, activity and service list, values,
// due dates and the other information. An installation lays out its own under the same file name.
const QByteArray &modeloImpressaoNFSePadrao()
{
    static const QByteArray modelo = QByteArrayLiteral(R"json({
 "pagina": {
  "largura": 210,
  "altura": 297,
  "margem": 10
 },
 "fonte": {
  "familia": "DejaVu Sans",
  "tamanho": 9
 },
 "elementos": [
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 0,
   "largura": 190,
   "altura": 26
  },
  {
   "tipo": "imagem",
   "x": 3,
   "y": 2,
   "largura": 22,
   "altura": 22,
   "imagem": "{DvParaNFSe.LOGOTIPO}"
  },
  {
   "tipo": "texto",
   "x": 28,
   "y": 2,
   "texto": "{DvFilial.RAZAOSOCIAL}",
   "tamanho": 11,
   "negrito": true,
   "largura": 159
  },
  {
   "tipo": "texto",
   "x": 28,
   "y": 8,
   "texto": "CNPJ: {DvFilial.CGC}     Inscrição Municipal: {DvFilial.INSCMUNICIPAL}     Inscrição Estadual: {DvFilial.INSCEST}",
   "tamanho": 8,
   "largura": 159
  },
  {
   "tipo": "texto",
   "x": 28,
   "y": 13,
   "texto": "{DvFilial.ENDERECO}, {DvFilial.NUMERO} - {DvFilial.BAIRRO} - {DvFilial.CIDADE}/{DvFilial.ESTADO} - CEP {DvFilial.CEP}",
   "tamanho": 8,
   "largura": 159
  },
  {
   "tipo": "texto",
   "x": 28,
   "y": 18,
   "texto": "Telefone: {DvFilial.TELEFONE}",
   "tamanho": 8,
   "largura": 159
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 28,
   "largura": 190,
   "altura": 10
  },
  {
   "tipo": "texto",
   "x": 0,
   "y": 30,
   "texto": "NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e",
   "tamanho": 12,
   "negrito": true,
   "largura": 190,
   "alinhamento": "centro"
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 40,
   "largura": 190,
   "altura": 13
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 41,
   "texto": "Número da NFS-e",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 46,
   "texto": "{DvNota.NUMERONFSE}",
   "tamanho": 10,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "linha",
   "x": 47.5,
   "y": 40,
   "x2": 47.5,
   "y2": 53
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 41,
   "texto": "Data de Emissão",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 46,
   "texto": "{DvNota.DT_EMISSAO}",
   "tamanho": 10,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "linha",
   "x": 95.0,
   "y": 40,
   "x2": 95.0,
   "y2": 53
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 41,
   "texto": "Código de Verificação",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 46,
   "texto": "{DvNota.CODIGOVERIFICACAO}",
   "tamanho": 10,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "linha",
   "x": 142.5,
   "y": 40,
   "x2": 142.5,
   "y2": 53
  },
  {
   "tipo": "texto",
   "x": 144.5,
   "y": 41,
   "texto": "NF / Série",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 144.5,
   "y": 46,
   "texto": "{DvNota.NUMNF} / {DvNota.SERIE}",
   "tamanho": 10,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 55,
   "largura": 190,
   "altura": 33
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 56,
   "texto": "TOMADOR DE SERVIÇOS",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 61,
   "texto": "Nome/Razão Social: {DvCliente.NOME}",
   "largura": 184
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 66,
   "texto": "CPF/CNPJ: {DvCliente.CGCCPF}     Inscrição Municipal: {DvCliente.INSCMUNICIPAL}     Inscrição Estadual: {DvCliente.INSCEST}",
   "tamanho": 8,
   "largura": 184
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 71,
   "texto": "Endereço: {DvCliente.ENDERECO}, {DvCliente.NUMERONFE} {DvCliente.COMPLEMENTONFE} - {DvCliente.BAIRRO}",
   "tamanho": 8,
   "largura": 184
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 76,
   "texto": "Município: {DvCliente.CIDADE}     UF: {DvCliente.ESTADO}     CEP: {DvCliente.CEP}",
   "tamanho": 8,
   "largura": 184
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 81,
   "texto": "E-mail: {DvCliente.EMAIL}     Telefone: {DvCliente.FONE}",
   "tamanho": 8,
   "largura": 184
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 90,
   "largura": 190,
   "altura": 66
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 91,
   "texto": "DISCRIMINAÇÃO DOS SERVIÇOS",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 96,
   "texto": "{DvNota.DESCRICAOSERVICO}",
   "largura": 184,
   "altura": 58
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 158,
   "largura": 190,
   "altura": 30
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 159,
   "texto": "CÓDIGO DA ATIVIDADE",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "banda",
   "visao": "DvProdutoDetalhe",
   "x": 0,
   "y": 164,
   "altura": 4,
   "ate": 172,
   "elementos": [
    {
     "tipo": "texto",
     "x": 3,
     "y": 0,
     "texto": "{CODIGOATIVIDADE} - {DESCRICAOATIVIDADE}",
     "tamanho": 8,
     "largura": 184,
     "altura": 4
    }
   ]
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 173,
   "texto": "{:TituloListaServico}",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "banda",
   "visao": "DvListaServico",
   "x": 0,
   "y": 178,
   "altura": 4,
   "ate": 187,
   "elementos": [
    {
     "tipo": "texto",
     "x": 3,
     "y": 0,
     "texto": "{CODIGOLISTASERVICO} - {DESCRICAOLISTASERVICO}",
     "tamanho": 8,
     "largura": 184,
     "altura": 4
    }
   ]
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 190,
   "largura": 190,
   "altura": 30
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 191,
   "texto": "VALORES",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 196,
   "texto": "Valor Total do Serviço R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 199.5,
   "texto": "{DvNota.TOTALBRUTO}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 196,
   "texto": "Base de Cálculo R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 199.5,
   "texto": "{DvNota.BASEISS}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 196,
   "texto": "Alíquota %",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 199.5,
   "texto": "{DvNota.ALIQUOTASISS}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 144.5,
   "y": 196,
   "texto": "Valor do ISS R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 144.5,
   "y": 199.5,
   "texto": "{DvNota.TOTALISS}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 205,
   "texto": "ISS Retido R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 2.0,
   "y": 208.5,
   "texto": "{DvNota.VALORISSRETIDO}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 205,
   "texto": "Retenções Federais R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 49.5,
   "y": 208.5,
   "texto": "{DvNota.RETENCOES}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 205,
   "texto": "Valor Líquido R$",
   "tamanho": 7,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 97.0,
   "y": 208.5,
   "texto": "{DvNota.TOTALNF}",
   "tamanho": 9,
   "negrito": true,
   "largura": 44
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 214,
   "texto": "Valor por extenso: {DvNota.VALOREXTENSO}",
   "tamanho": 8,
   "largura": 184
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 222,
   "largura": 190,
   "altura": 12
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 223,
   "texto": "VENCIMENTOS",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 227,
   "texto": "{DvNota.VENCIMENTOS_RECEBER}",
   "tamanho": 8,
   "largura": 184,
   "altura": 7
  },
  {
   "tipo": "retangulo",
   "x": 0,
   "y": 236,
   "largura": 190,
   "altura": 30
  },
  {
   "tipo": "texto",
   "x": 2,
   "y": 237,
   "texto": "OUTRAS INFORMAÇÕES",
   "tamanho": 8,
   "negrito": true
  },
  {
   "tipo": "texto",
   "x": 3,
   "y": 242,
   "texto": "{DvNota.OBSERVACAO}\n{DvNota.DADOSADIC}",
   "tamanho": 8,
   "largura": 184,
   "altura": 23
  },
  {
   "tipo": "texto",
   "x": 0,
   "y": 268,
   "texto": "Consulte a autenticidade desta NFS-e no Portal Fiscal da Prefeitura Municipal: {DvParaNFSe.PORTALFISCAL}",
   "tamanho": 7,
   "largura": 190
  },
  {
   "tipo": "texto",
   "x": 0,
   "y": 272,
   "texto": "{DvParaNFe.URLCONSKVZINFORMATICA}",
   "tamanho": 7,
   "largura": 190
  }
 ]
}
)json");
    return modelo;
}

} // namespace nfse
