#pragma once

// The names the system and the signer programs agree on, kept in one place.
namespace assinador {

// The program files, installed in PastasNFe::programas (the NF-e one is ours; the NF-e side runs it).
inline constexpr const char *kProgramaAssinadorNFe = "KVZ_Assinatura_NF-e";
inline constexpr const char *kProgramaAssinadorNFSe = "KVZ_Assinatura_NFS-e";

inline constexpr const char *kIniAssinadorNFe = "KVZ_NFe.ini";
inline constexpr const char *kSecaoIniNFe = "NFe";
inline constexpr const char *kIniAssinadorNFSe = "KVZ_NFSe.ini";
inline constexpr const char *kSecaoIniNFSe = "NFSe";

// The NF-e signer's web-service verbs, each "verbo UF ambiente pedido resposta".
inline constexpr const char *kVerboStatusServico = "status";
inline constexpr const char *kVerboEnviaLote = "envialote";
inline constexpr const char *kVerboConsultaRecibo = "consultarecibo";
inline constexpr const char *kVerboConsultaSituacao = "consultasituacao";
inline constexpr const char *kVerboCancela = "cancela";
inline constexpr const char *kVerboInutiliza = "inutiliza";
inline constexpr const char *kVerboEnviaDpec = "enviadpec";
inline constexpr const char *kVerboConsultaDpec = "consultadpec";

// The exit code of a run whose exchange with the web service failed on the way (no connection, no
// answer, time-out): the request may be tried again. Any other failure ends with 1 and is not retried.
inline constexpr int kSaidaComunicacao = 3;

} // namespace assinador
